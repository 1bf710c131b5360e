// Internal to numtext: exact decimal scaling of a binary value, the common
// ground of NumberText and FormatNumber.
//
// A value sig * 2^e2 times a power of ten is formed exactly: with 5^s in 128
// bits and a 192-bit product for the usual exponents, and with BigInteger
// beyond them.  No step goes through the platform's floating types.
//
// Texts round halves away from zero, a rule of their own beside the binary
// one (binary_rounding.h).  ScaleByPowerOfTen gives the whole part and the
// "half or more" mark; the digits are rounded up by that mark in two places:
// RoundToSignificantDigits (NumberText, and FormatNumber's exponent form) and
// FormatNumber's plain form, which keeps a fixed number of places.  (ToInt16
// rounds halves away from zero as well, from the significand's bits alone.)
#pragma once

#include <array>
#include <cstdint>

#include "numtext/binary_rounding.h"
#include "numtext/wide_integer.h"

namespace tallywick::numtext_internal {

// 10^n for 0 <= n <= 38.
UInt128 PowerOfTen(int n);

// 5^n for 0 <= n <= 55: 5^55 < 2^128 is the last that fits.
inline constexpr int kMaxPowerOfFive = 55;
inline constexpr std::array<UInt128, kMaxPowerOfFive + 1> kPowerOfFive = [] {
  std::array<UInt128, kMaxPowerOfFive + 1> table{};
  table[0] = 1;
  for (int n = 1; n <= kMaxPowerOfFive; ++n) table[n] = table[n - 1] * 5;
  return table;
}();

// digits * 5^n for 0 <= n <= 55, exact: so digits * 10^n is this times 2^n.
inline UInt192 TimesPowerOfFive(std::uint64_t digits, int n) { return MultiplyWide(digits, kPowerOfFive[n]); }

// floor(log10(2^n)) for |n| <= 1650 (78913 / 2^18 is log10(2) to 6 digits;
// checked against exact powers in the tests).  C++20 shifts negative values
// arithmetically, so this floors for negative n too.
constexpr int FloorLog10OfPowerOfTwo(int n) { return (n * 78913) >> 18; }

struct Scaled {
  UInt128 whole;      // floor(value * 10^s)
  bool half_or_more;  // the fraction dropped is at least 1/2
};

// significand * 2^exponent * 10^power, cut into its whole part and the
// "half or more" mark.  Precondition: the whole part is below 2^127.
Scaled ScaleByPowerOfTen(std::uint64_t significand, int exponent, int power);

struct DecimalDigits {
  UInt128 digits;  // exactly `count` digits: in [10^(count-1), 10^count)
  int exponent;    // the value is about digits * 10^exponent
};

// A nonzero significand * 2^exponent rounded to `count` (1 to 37) significant
// decimal digits, halves away from zero.
DecimalDigits RoundToSignificantDigits(std::uint64_t significand, int exponent, int count);

// floor(log10(significand * 2^exponent)) for a nonzero value, exactly.
int DecimalExponent(std::uint64_t significand, int exponent);

}  // namespace tallywick::numtext_internal
