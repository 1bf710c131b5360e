// Internal to numtext: a small unsigned big integer for the exact decisions
// that 128 bits do not reach (long decimal texts, values far from 1 written
// with many digits, exact integer powers).  Fixed capacity, no allocation.
#pragma once

#include <array>
#include <cstdint>

#include "numtext/wide_integer.h"

namespace tallywick::numtext_internal {

class BigInteger {
 public:
  static constexpr int kLimbs = 64;  // 4096 bits: o^64 for a 56-bit o, plus room

  BigInteger() = default;  // zero
  explicit BigInteger(UInt128 value);

  bool IsZero() const { return size_ == 0; }
  int BitLength() const;
  int Compare(const BigInteger& other) const;  // -1, 0, 1

  void AddSmall(std::uint64_t addend);
  void MultiplySmall(std::uint64_t factor);
  void MultiplyPowerOfFive(int power);
  void MultiplyPowerOfTen(int power);  // 5^power, then a shift
  void ShiftLeft(int bits);
  void ShiftRightOne();
  void Subtract(const BigInteger& other);  // precondition: *this >= other

  // The bits from `shift` up, as a 128-bit number (precondition: they fit).
  UInt128 BitsFrom(int shift) const;
  bool AnyBitBelow(int shift) const;

  // Divides by `divisor` (nonzero); returns the quotient, which must be below
  // 2^128, and keeps the remainder.
  UInt128 DivideWithSmallQuotient(const BigInteger& divisor);

 private:
  void Trim();
  void CheckCapacity(int size) const;

  std::array<std::uint64_t, kLimbs> limbs_;  // least significant first; only [0, size_) is meaningful
  int size_ = 0;                             // no leading zero limb
};

}  // namespace tallywick::numtext_internal
