// Exact decimal scaling: see decimal_scaling.h.

#include "numtext/decimal_scaling.h"

#include <array>

#include "numtext/big_integer.h"

namespace tallywick::numtext_internal {
namespace {

constexpr std::array<UInt128, 39> kPowerOfTen = [] {
  std::array<UInt128, 39> table{};
  table[0] = 1;
  for (int n = 1; n <= 38; ++n) table[n] = table[n - 1] * 10;
  return table;
}();

// value >> shift for shift >= 1, and the bit just below the cut.
Scaled ShiftRight(UInt192 value, int shift) {
  const auto [upper, low] = value;
  if (shift < 64) {
    return {(upper << (64 - shift)) | (low >> shift), ((low >> (shift - 1)) & 1) != 0};
  }
  if (shift == 64) return {upper, (low >> 63) != 0};
  const int upper_shift = shift - 64;  // >= 1
  const UInt128 whole = upper_shift >= 128 ? 0 : upper >> upper_shift;
  const bool half = upper_shift - 1 < 128 && ((upper >> (upper_shift - 1)) & 1) != 0;
  return {whole, half};
}

// The general case: numerator / denominator with big integers.
Scaled ScaleExactly(std::uint64_t significand, int exponent, int power) {
  BigInteger numerator(significand), denominator(1);
  if (exponent > 0) numerator.ShiftLeft(exponent);
  if (exponent < 0) denominator.ShiftLeft(-exponent);
  if (power > 0) numerator.MultiplyPowerOfTen(power);
  if (power < 0) denominator.MultiplyPowerOfTen(-power);
  const UInt128 whole = numerator.DivideWithSmallQuotient(denominator);
  numerator.ShiftLeft(1);  // the remainder, doubled, against the denominator
  return {whole, numerator.Compare(denominator) >= 0};
}

}  // namespace

UInt128 PowerOfTen(int n) { return kPowerOfTen[n]; }

Scaled ScaleByPowerOfTen(std::uint64_t significand, int exponent, int power) {
  if (power >= 0 && power <= kMaxPowerOfFive) {
    // value * 10^power = (significand * 5^power) * 2^(exponent + power), the
    // product exact in 192 bits.
    const UInt192 product = TimesPowerOfFive(significand, power);
    const int shift = exponent + power;
    if (shift >= 0) return {((product.upper << 64) | product.low) << shift, false};  // a whole number below 2^127
    return ShiftRight(product, -shift);
  }
  if (power < 0 && -power <= kMaxPowerOfFive) {
    // value / 10^t = (significand * 2^(exponent - t)) / 5^t.
    const UInt128 five = kPowerOfFive[-power];
    const int shift = exponent + power;
    UInt128 numerator = significand, denominator = five;
    if (shift >= 0) {
      numerator <<= shift;  // below 2^128: the value itself is below 2^128
    } else if (BitLength(five) - shift <= 127) {
      denominator <<= -shift;
    } else {
      return {0, false};  // below 2^56 / 2^127: no whole part, far from 1/2
    }
    const UInt128 remainder = numerator % denominator;
    return {numerator / denominator, remainder >= denominator - remainder};
  }
  return ScaleExactly(significand, exponent, power);
}

DecimalDigits RoundToSignificantDigits(std::uint64_t significand, int exponent, int count) {
  // The value lies in [2^b, 2^(b+1)), so floor(log10(value)) is `estimate` or
  // one more.  Scale for `estimate`; one digit too many means it was one more.
  const int estimate = FloorLog10OfPowerOfTwo(exponent + BitLength(significand) - 1);
  Scaled scaled = ScaleByPowerOfTen(significand, exponent, count - 1 - estimate);
  int last = estimate - count + 1;  // the power of ten of the last digit
  const UInt128 limit = kPowerOfTen[count];
  if (scaled.whole >= limit) {
    // floor(x / 10) and its half mark: (d + fraction) / 10 >= 1/2 exactly when
    // the dropped digit d is 5 or more.
    scaled.half_or_more = scaled.whole % 10 >= 5;
    scaled.whole /= 10;
    ++last;
  }
  UInt128 digits = scaled.whole + (scaled.half_or_more ? 1 : 0);
  if (digits == limit) {  // 9...9 carried over: 10...0, one place up
    digits = kPowerOfTen[count - 1];
    ++last;
  }
  return {digits, last};
}

int DecimalExponent(std::uint64_t significand, int exponent) {
  const int estimate = FloorLog10OfPowerOfTwo(exponent + BitLength(significand) - 1);
  return ScaleByPowerOfTen(significand, exponent, -(estimate + 1)).whole >= 1 ? estimate + 1 : estimate;
}

}  // namespace tallywick::numtext_internal
