// The Double and Single types: construction, the four operations, comparisons
// and the conversions between the two types.
//
// Each operation forms its exact result, or a value that rounds the same way
// (a few guard bits and a sticky bit), and hands it to RoundToBits and Finish
// (binary_rounding.h), where the tie-to-even step and the range rule live.

#include <utility>

#include "numtext/binary_rounding.h"
#include "numtext/numtext.h"

namespace tallywick {

using numtext_internal::FinishDouble;
using numtext_internal::FinishSingle;
using numtext_internal::MakeDouble;
using numtext_internal::RoundToBits;

// ---- Double ----------------------------------------------------------------

Double::Double() = default;

Double Double::FromParts(bool negative, std::uint64_t significand, int exponent) {
  return MakeDouble(negative, significand, exponent, false, kSiteFromParts);
}

Double Double::FromInteger(std::int64_t value) {
  // |value| < 2^63: always in range; rounded only beyond 2^56.
  const std::uint64_t magnitude =
      value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  return MakeDouble(value < 0, magnitude, 0, false, kSiteFromParts);
}

bool Double::Negative() const { return negative_; }
std::uint64_t Double::Significand() const { return significand_; }
int Double::Exponent() const { return exponent_; }
bool Double::IsZero() const { return significand_ == 0; }

bool Double::IsInteger() const {
  if (significand_ == 0 || exponent_ >= 0) return true;
  if (exponent_ <= -56) return false;  // 0 < |value| < 1
  return (significand_ & ((std::uint64_t{1} << -exponent_) - 1)) == 0;
}

// ---- Single ----------------------------------------------------------------

Single::Single() = default;

Single Single::FromParts(bool negative, std::uint64_t significand, int exponent) {
  return FinishSingle(negative, RoundToBits<24>(significand, exponent, false), kSiteFromParts);
}

bool Single::Negative() const { return negative_; }
std::uint64_t Single::Significand() const { return significand_; }
int Single::Exponent() const { return exponent_; }
bool Single::IsZero() const { return significand_ == 0; }

// ---- Arithmetic ------------------------------------------------------------

namespace {

// a + b when b_negative gives b's sign (so a - b is a + (-b)).
Double Sum(Double a, bool b_negative, Double b, int site) {
  if (b.IsZero()) return a;
  if (a.IsZero()) return NumberAccess::Make<Double>(b_negative, b.Significand(), b.Exponent());
  bool big_negative = a.Negative();
  std::uint64_t big = a.Significand(), small = b.Significand();
  int big_exponent = a.Exponent(), small_exponent = b.Exponent();
  bool small_negative = b_negative;
  if (big_exponent < small_exponent || (big_exponent == small_exponent && big < small)) {
    std::swap(big, small);
    std::swap(big_exponent, small_exponent);
    std::swap(big_negative, small_negative);
  }
  // Seven guard bits: both significands become 63-bit numbers, so the sum stays
  // below 2^64.  A shift of up to 7 loses nothing; beyond it, the bits shifted
  // out are "jammed" into bit 0 of the smaller operand.  The result then has at
  // least 61 bits, so bit 0 lies wholly below the rounding half and rounds the
  // way the exact value does.
  const std::uint64_t big_bits = big << 7;
  const std::uint64_t small_bits = small << 7;
  const int distance = big_exponent - small_exponent;
  std::uint64_t aligned;
  if (distance < 64) {
    aligned = small_bits >> distance;
    if (distance > 7 && (small_bits & ((std::uint64_t{1} << distance) - 1)) != 0) aligned |= 1;
  } else {
    aligned = 1;
  }
  const std::uint64_t result = big_negative == small_negative ? big_bits + aligned : big_bits - aligned;
  if (result == 0) return Double();
  return MakeDouble(big_negative, result, big_exponent - 7, false, site);
}

}  // namespace

Double operator+(Double a, Double b) { return Sum(a, b.Negative(), b, kSiteAdd); }
Double operator-(Double a, Double b) { return Sum(a, !b.Negative(), b, kSiteSubtract); }

Double operator*(Double a, Double b) {
  if (a.IsZero() || b.IsZero()) return Double();
  // The product of two 56-bit significands is exact in 112 bits.
  const UInt128 product = UInt128{a.Significand()} * b.Significand();
  return MakeDouble(a.Negative() != b.Negative(), product, a.Exponent() + b.Exponent(), false, kSiteMultiply);
}

Double operator/(Double a, Double b) {
  if (b.IsZero()) Raise(kDivisionByZero, kSiteDivide);
  if (a.IsZero()) return Double();
  // (a << 64) / b has 64 or 65 bits; the remainder is the sticky part.
  const UInt128 numerator = UInt128{a.Significand()} << 64;
  const UInt128 quotient = numerator / b.Significand();
  const bool sticky = numerator % b.Significand() != 0;
  return MakeDouble(a.Negative() != b.Negative(), quotient, a.Exponent() - b.Exponent() - 64, sticky,
                    kSiteDivide);
}

Double operator-(Double a) {
  return NumberAccess::Make<Double>(!a.Negative(), a.Significand(), a.Exponent());
}

Double Abs(Double a) { return NumberAccess::Make<Double>(false, a.Significand(), a.Exponent()); }

// ---- Comparisons -----------------------------------------------------------

namespace {

// -1, 0 or 1 as a is below, equal to or above b.  Zero is never negative, and
// a nonzero significand is normalized, so the exponent orders magnitudes.
template <typename Number>
int Compare(Number a, Number b) {
  const int sign_a = a.IsZero() ? 0 : (a.Negative() ? -1 : 1);
  const int sign_b = b.IsZero() ? 0 : (b.Negative() ? -1 : 1);
  if (sign_a != sign_b) return sign_a < sign_b ? -1 : 1;
  if (sign_a == 0) return 0;
  int magnitude = 0;
  if (a.Exponent() != b.Exponent()) {
    magnitude = a.Exponent() < b.Exponent() ? -1 : 1;
  } else if (a.Significand() != b.Significand()) {
    magnitude = a.Significand() < b.Significand() ? -1 : 1;
  }
  return sign_a * magnitude;
}

}  // namespace

bool operator==(Double a, Double b) { return Compare(a, b) == 0; }
bool operator!=(Double a, Double b) { return Compare(a, b) != 0; }
bool operator<(Double a, Double b) { return Compare(a, b) < 0; }
bool operator<=(Double a, Double b) { return Compare(a, b) <= 0; }
bool operator>(Double a, Double b) { return Compare(a, b) > 0; }
bool operator>=(Double a, Double b) { return Compare(a, b) >= 0; }
bool operator==(Single a, Single b) { return Compare(a, b) == 0; }
bool operator!=(Single a, Single b) { return Compare(a, b) != 0; }

// ---- Between the types -----------------------------------------------------

Single ToSingle(Double value) {
  // One rounding, from the exact 56-bit value straight to 24 bits: no double
  // rounding.  (1 - 2^-25) * 2^127 and above round to 2^127, beyond the range.
  return FinishSingle(value.Negative(), RoundToBits<24>(value.Significand(), value.Exponent(), false),
                      kSiteToSingle);
}

Double ToDouble(Single value) {
  if (value.IsZero()) return Double();
  return NumberAccess::Make<Double>(value.Negative(), value.Significand() << 32, value.Exponent() - 32);
}

Double ToDouble(std::int16_t value) { return Double::FromInteger(value); }

}  // namespace tallywick
