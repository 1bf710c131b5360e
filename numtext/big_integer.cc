// Schoolbook big-integer arithmetic on 64-bit limbs with 128-bit products.

#include "numtext/big_integer.h"

#include <cstdlib>

namespace tallywick::numtext_internal {

BigInteger::BigInteger(UInt128 value) {
  limbs_[0] = static_cast<std::uint64_t>(value);
  limbs_[1] = static_cast<std::uint64_t>(value >> 64);
  // Both limbs count at first, then Trim settles the size: 5 ends with one limb, 0 with none.
  size_ = 2;
  Trim();
}

void BigInteger::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void BigInteger::CheckCapacity(int size) const {
  if (size > kLimbs) std::abort();  // a broken precondition of numtext itself
}

int BigInteger::BitLength() const {
  if (size_ == 0) return 0;
  // The top limb is never zero, which __builtin_clzll needs. For 2^64 the limbs are {0, 1}, giving
  // 64 + (64 - 63) = 65.
  return 64 * (size_ - 1) + (64 - __builtin_clzll(limbs_[size_ - 1]));
}

int BigInteger::Compare(const BigInteger& other) const {
  // With no leading zero limbs, the longer number is the larger one.
  if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
  for (int i = size_ - 1; i >= 0; --i) {
    if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
  }
  return 0;
}

void BigInteger::AddSmall(std::uint64_t addend) {
  for (int i = 0; addend != 0; ++i) {
    if (i == size_) {
      CheckCapacity(size_ + 1);
      // Slots past size_ may hold stale values, so a new limb is cleared before the carry is
      // added.
      limbs_[size_++] = 0;
    }
    const UInt128 sum = UInt128{limbs_[i]} + addend;
    limbs_[i] = static_cast<std::uint64_t>(sum);
    addend = static_cast<std::uint64_t>(sum >> 64);
  }
}

void BigInteger::MultiplySmall(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    // This cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is below 2^128.
    const UInt128 product = UInt128{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint64_t>(product);
    carry = static_cast<std::uint64_t>(product >> 64);
  }
  if (carry != 0) {
    CheckCapacity(size_ + 1);
    limbs_[size_++] = carry;
  }
  // A zero factor leaves only zero limbs, which would break the rule that the top limb is nonzero.
  if (factor == 0) size_ = 0;
}

void BigInteger::MultiplyPowerOfFive(int power) {
  constexpr std::uint64_t kFiveTo27 = 7450580596923828125ULL;  // the largest power of 5 below 2^64
  // For power 60 this multiplies by 5^27 twice, leaving 5^6 = 15625 for the last step.
  for (; power >= 27; power -= 27) MultiplySmall(kFiveTo27);
  std::uint64_t rest = 1;
  for (; power > 0; --power) rest *= 5;
  if (rest != 1) MultiplySmall(rest);
}

void BigInteger::MultiplyPowerOfTen(int power) {
  MultiplyPowerOfFive(power);
  ShiftLeft(power);
}

void BigInteger::ShiftLeft(int bits) {
  if (size_ == 0 || bits == 0) return;
  const int limbs = bits / 64, rest = bits % 64;
  // The extra limb takes the bits pushed out of the top one; it is counted even if Trim drops it
  // again.
  CheckCapacity(size_ + limbs + 1);
  limbs_[size_ + limbs] = 0;
  // Going from the top down reads each limb before a shifted one overwrites it.
  for (int i = size_ - 1; i >= 0; --i) {
    const std::uint64_t limb = limbs_[i];
    // The guard avoids a shift by 64, which is undefined.
    if (rest != 0) limbs_[i + limbs + 1] |= limb >> (64 - rest);
    limbs_[i + limbs] = limb << rest;
  }
  for (int i = 0; i < limbs; ++i) limbs_[i] = 0;
  size_ += limbs + 1;
  Trim();
}

void BigInteger::ShiftRightOne() {
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t next = i + 1 < size_ ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (next << 63);
  }
  Trim();
}

void BigInteger::Subtract(const BigInteger& other) {
  std::uint64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t subtrahend = i < other.size_ ? other.limbs_[i] : 0;
    // A negative difference wraps around in 128 bits, so a nonzero high half means a borrow.
    const UInt128 difference = UInt128{limbs_[i]} - subtrahend - borrow;
    limbs_[i] = static_cast<std::uint64_t>(difference);
    borrow = static_cast<std::uint64_t>(difference >> 64) != 0 ? 1 : 0;
  }
  Trim();
}

UInt128 BigInteger::BitsFrom(int shift) const {
  UInt128 result = 0;
  for (int bit = 0; bit < 128; bit += 64) {  // two 64-bit pieces, each from two limbs
    // With shift 70 the first piece takes 58 bits of limb 1 and the low 6 of limb 2.
    const int index = (shift + bit) / 64;
    if (index >= size_) break;
    const int offset = (shift + bit) % 64;
    std::uint64_t piece = limbs_[index] >> offset;
    if (offset != 0 && index + 1 < size_) piece |= limbs_[index + 1] << (64 - offset);
    result |= UInt128{piece} << bit;
  }
  return result;
}

bool BigInteger::AnyBitBelow(int shift) const {
  for (int i = 0; i < size_ && 64 * i < shift; ++i) {
    const int bits = shift - 64 * i;
    // With shift 70, limb 0 is tested whole and limb 1 against the mask 63.
    const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    if ((limbs_[i] & mask) != 0) return true;
  }
  return false;
}

UInt128 BigInteger::DivideWithSmallQuotient(const BigInteger& divisor) {
  // Binary long division: the quotient has at most `shift + 1` bits.
  if (Compare(divisor) < 0) return 0;
  // Aligns the leading bits. For 13 / 3 the shift is 2: 12 is subtracted, then 6 and 3 exceed the
  // remainder 1, so the quotient is 4.
  const int shift = BitLength() - divisor.BitLength();
  BigInteger step = divisor;
  step.ShiftLeft(shift);
  UInt128 quotient = 0;
  for (int bit = shift; bit >= 0; --bit) {
    if (Compare(step) >= 0) {
      Subtract(step);
      quotient |= UInt128{1} << bit;
    }
    step.ShiftRightOne();
  }
  return quotient;
}

}  // namespace tallywick::numtext_internal
