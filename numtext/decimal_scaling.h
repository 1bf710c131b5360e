// Internal to numtext: exact decimal scaling of a binary value, the common
// ground of NumberText and FormatNumber.
//
// A value sig * 2^e2 times a power of ten is formed exactly: with 5^s in 128
// bits and a 192-bit product for the usual exponents, and with BigInteger
// beyond them.  No step goes through the platform's floating types.
#pragma once

#include <cstdint>

#include "numtext/binary_rounding.h"

namespace tallywick::numtext_internal {

// 10^n for 0 <= n <= 38.
UInt128 PowerOfTen(int n);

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
