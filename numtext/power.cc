// SquareRoot and Power.
//
// SquareRoot: the integer square root of the significand widened by 64 bits,
// with the remainder as the sticky part: correctly rounded.
//
// Power, in the calculator's order of tests: 0^0 = 1; 0^negative raises
// kDivisionByZero; a negative base with a fractional exponent raises
// kIllegalOperation.  Then:
//   - a whole exponent from -64 to 64: exact big-integer powers of the base's
//     odd part, rounded once (correctly rounded; exact when representable);
//   - any other exponent: 2^(e * log2 y) in 128-bit fixed point.  log2 y is
//     found bit by bit by squaring (absolute error below 2^-125, so at most
//     2^-70 relative, as |log2 y| >= 2^-56 for y != 1), the product e * log2 y
//     keeps 128 bits, and 2^g by the series of e^(g ln 2).  The error before
//     the last rounding stays below 2^-62 relative, a small part of one unit in
//     the last place, so the result is within one unit and exact whenever the
//     exact result is representable.

#include <cstdint>

#include "numtext/big_integer.h"
#include "numtext/binary_rounding.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

using numtext_internal::BigInteger;
using numtext_internal::BitLength;
using numtext_internal::MakeDouble;

// ---- Square root -----------------------------------------------------------

// floor(sqrt(n)) by Newton's iteration from above.
UInt128 IntegerSquareRoot(UInt128 n) {
  UInt128 x = UInt128{1} << ((BitLength(n) + 1) / 2);  // at least sqrt(n)
  while (true) {
    const UInt128 next = (x + n / x) >> 1;
    if (next >= x) return x;
    x = next;
  }
}

// ---- Fixed-point helpers ---------------------------------------------------

struct Product256 {
  UInt128 high, low;
};

Product256 Multiply(UInt128 a, UInt128 b) {
  const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
  const UInt128 p00 = UInt128{a0} * b0, p01 = UInt128{a0} * b1;
  const UInt128 p10 = UInt128{a1} * b0, p11 = UInt128{a1} * b1;
  const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  const UInt128 high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  return {high, (middle << 64) | static_cast<std::uint64_t>(p00)};
}

// floor(ln 2 * 2^128).
constexpr UInt128 kLn2 = (UInt128{0xb17217f7d1cf79abULL} << 64) | 0xc9e3b39803f2f6afULL;

// log2(m) * 2^128 for m = x / 2^127 in [1, 2), bit by bit: squaring m doubles
// its logarithm, and m^2 >= 2 means the next bit is 1.
UInt128 Log2Fraction(UInt128 x) {
  UInt128 result = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const Product256 square = Multiply(x, x);  // m^2 * 2^254
    if (square.high >> 127) {
      result |= UInt128{1} << bit;
      x = square.high;  // m^2 / 2
    } else {
      x = (square.high << 1) | (square.low >> 127);  // m^2
    }
  }
  return result;
}

// 2^g * 2^127 for g = fraction / 2^120 in [0, 1): e^x with x = g ln 2 < 0.7,
// by its series; each term truncated, about 35 of them.
UInt128 Exp2Fraction(UInt128 fraction) {
  const Product256 scaled = Multiply(fraction, kLn2);  // x * 2^248
  const UInt128 x = (scaled.high << 8) | (scaled.low >> 120);  // x * 2^128
  UInt128 sum = UInt128{1} << 127, term = sum;
  for (unsigned n = 1; term != 0; ++n) {
    term = Multiply(term, x).high / n;  // x^n / n! * 2^127
    sum += term;
  }
  return sum;
}

// A magnitude mantissa * 2^exponent with the mantissa in [2^127, 2^128), or 0.
struct Wide {
  bool negative = false;
  UInt128 mantissa = 0;
  int exponent = 0;
};

// log2 of significand * 2^exponent (significand in [2^55, 2^56)).
Wide Log2(std::uint64_t significand, int exponent) {
  const int k = exponent + 55;  // log2 y = k + log2(m), m in [1, 2)
  const UInt128 fraction = Log2Fraction(UInt128{significand} << 72);
  Wide log;
  UInt128 part = fraction;  // |log2 y| = whole + part / 2^128
  int whole = k;
  if (k < 0) {
    log.negative = true;
    whole = -k;
    if (fraction != 0) {
      whole = -k - 1;
      part = -fraction;  // 2^128 - fraction
    }
  }
  if (whole == 0) {
    if (part == 0) return log;  // y = 1
    const int shift = 128 - BitLength(part);
    log.mantissa = part << shift;
    log.exponent = -128 - shift;
  } else {
    const int bits = BitLength(static_cast<UInt128>(whole));
    log.mantissa = (UInt128(whole) << (128 - bits)) | (part >> bits);
    log.exponent = bits - 128;
  }
  return log;
}

Double PowerThroughLogarithm(bool negative, Double base, Double exponent) {
  const Wide log = Log2(base.Significand(), base.Exponent());
  if (log.mantissa == 0) return Double::FromInteger(negative ? -1 : 1);  // |base| = 1
  // t = exponent * log2|base|, kept to 128 bits.
  const Product256 product = Multiply(exponent.Significand(), log.mantissa);  // below 2^184
  const int high_bits = BitLength(product.high);  // at least 54
  const UInt128 mantissa = (product.high << (128 - high_bits)) | (product.low >> high_bits);
  const int t_exponent = log.exponent + exponent.Exponent() + high_bits;
  const bool t_negative = log.negative != exponent.Negative();
  // |t| * 2^120 as a fixed-point number; |t| >= 256 is far out of range.
  if (t_exponent + 120 > 0) {
    if (t_negative) return Double();
    Raise(kOutOfRange, kSitePower);
  }
  const int shift = -(t_exponent + 120);
  const UInt128 fixed = shift >= 128 ? 0 : mantissa >> shift;
  const UInt128 kFractionMask = (UInt128{1} << 120) - 1;
  int whole = static_cast<int>(fixed >> 120);
  UInt128 fraction = fixed & kFractionMask;
  if (t_negative) {  // -(w + f) = -(w + 1) + (1 - f)
    whole = -whole;
    if (fraction != 0) {
      --whole;
      fraction = (UInt128{1} << 120) - fraction;
    }
  }
  // 2^t = 2^whole * 2^fraction, the latter in [1, 2) as a Q1.127 number.
  return MakeDouble(negative, Exp2Fraction(fraction), whole - 127, false, kSitePower);
}

// y^n for a whole n, 1 <= |n| <= 64, exactly rounded: |y| = odd * 2^two.
Double IntegerPower(bool negative, Double base, int n) {
  const int zeros = __builtin_ctzll(base.Significand());
  const std::uint64_t odd = base.Significand() >> zeros;
  const int two = base.Exponent() + zeros;
  const int count = n < 0 ? -n : n;
  BigInteger power(1);
  for (int i = 0; i < count; ++i) power.MultiplySmall(odd);
  if (n > 0) {  // odd^n * 2^(two n): its top 128 bits and a sticky rest
    const int shift = power.BitLength() > 128 ? power.BitLength() - 128 : 0;
    return MakeDouble(negative, power.BitsFrom(shift), shift + two * n, power.AnyBitBelow(shift), kSitePower);
  }
  // 2^(two n) / odd^|n|: a quotient of 65 bits and the remainder as sticky part.
  const int scale = power.BitLength() + 64;
  BigInteger numerator(1);
  numerator.ShiftLeft(scale);
  const UInt128 quotient = numerator.DivideWithSmallQuotient(power);
  return MakeDouble(negative, quotient, two * n - scale, !numerator.IsZero(), kSitePower);
}

// The whole exponent as an int when |exponent| <= 64; otherwise 0.
int SmallWholeExponent(Double exponent) {
  if (exponent.Exponent() > 0 || exponent.Exponent() < -55) return 0;
  const std::uint64_t magnitude = exponent.Significand() >> -exponent.Exponent();
  if (magnitude > 64) return 0;
  return exponent.Negative() ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
}

bool IsOdd(Double whole) {
  if (whole.IsZero() || whole.Exponent() > 0) return false;
  return ((whole.Significand() >> -whole.Exponent()) & 1) != 0;
}

}  // namespace

Double SquareRoot(Double value) {
  if (value.IsZero()) return Double();
  if (value.Negative()) Raise(kIllegalOperation, kSiteSquareRoot);
  // sqrt(s * 2^e) with s widened by 64 bits and the exponent made even: the
  // radicand lies in [2^119, 2^121), its root in [2^59, 2^61).
  UInt128 radicand = UInt128{value.Significand()} << 64;
  int exponent = value.Exponent() - 64;
  if (exponent % 2 != 0) {
    radicand <<= 1;
    --exponent;
  }
  const UInt128 root = IntegerSquareRoot(radicand);
  return MakeDouble(false, root, exponent / 2, root * root != radicand, kSiteSquareRoot);
}

Double Power(Double base, Double exponent) {
  if (exponent.IsZero()) return Double::FromInteger(1);  // 0^0 included
  if (base.IsZero()) {
    if (exponent.Negative()) Raise(kDivisionByZero, kSitePowerZeroBase);
    return Double();
  }
  const bool whole = exponent.IsInteger();
  if (base.Negative() && !whole) Raise(kIllegalOperation, kSitePowerNegativeBase);
  const bool negative = base.Negative() && IsOdd(exponent);  // (-8)^3 = -512
  if (whole) {
    const int n = SmallWholeExponent(exponent);
    if (n != 0) return IntegerPower(negative, base, n);
  }
  return PowerThroughLogarithm(negative, base, exponent);
}

}  // namespace tallywick
