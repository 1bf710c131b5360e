// The Double and Single types: construction, the four operations, comparisons
// and the conversions between the two types.
//
// Each operation forms its exact result, or a value that rounds the same way
// (a few guard bits and a sticky bit), and hands it to RoundToBits and Finish
// (binary_rounding.h), where the tie-to-even step and the range rule live: no
// operation here rounds or checks the range on its own.


#include "numtext/binary_rounding.h"
#include "numtext/numtext.h"

namespace tallywick {

using numtext_internal::Finish;
using numtext_internal::FinishDouble;
using numtext_internal::FinishSingle;
using numtext_internal::MakeDouble;
using numtext_internal::RoundWide;
using numtext_internal::RoundToBits;

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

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

bool Double::Negative() const { return (bits_ >> 63) != 0; }
std::uint64_t Double::Significand() const { return bits_ & ~kSignBit; }
int Double::Exponent() const { return exponent_; }
bool Double::IsZero() const { return bits_ == 0; }

bool Double::IsInteger() const {
  if (bits_ == 0 || exponent_ >= 0) return true;
  if (exponent_ <= -56) return false;  // 0 < |value| < 1
  return (bits_ & ((std::uint64_t{1} << -exponent_) - 1)) == 0;
}

// ---- Single ----------------------------------------------------------------

Single::Single() = default;

Single Single::FromParts(bool negative, std::uint64_t significand, int exponent) {
  return FinishSingle(negative, RoundToBits<24>(significand, exponent, false), kSiteFromParts);
}

bool Single::Negative() const { return (bits_ >> 63) != 0; }
std::uint64_t Single::Significand() const { return bits_ & ~kSignBit; }
int Single::Exponent() const { return exponent_; }
bool Single::IsZero() const { return bits_ == 0; }

// ---- Arithmetic ------------------------------------------------------------

namespace {

// The two operands of a sum, the one with the larger exponent first, their
// significands with six guard bits: 62-bit numbers in [2^61, 2^62).
struct Ordered {
  std::uint64_t big_bits;
  std::uint64_t small_bits;
  std::uint64_t big_sign;  // the big operand's sign in bit 63 (its significand below)
  int big_exponent;
  int distance;            // big_exponent minus the small one's, >= 0
  bool opposite;           // the signs differ: the magnitudes subtract
};

// a_pattern and b_pattern are the significands with the signs in bit 63.  The
// compiler may turn the selections into a branch on `swap`; against a
// selection by masks that measured faster, the order of the operands being
// far from a coin toss in most sequences of sums.
[[gnu::always_inline]] inline Ordered Order(std::uint64_t a_pattern, int a_exponent, std::uint64_t b_pattern,
                                            int b_exponent) {
  const int difference = a_exponent - b_exponent;
  const bool swap = difference < 0;
  const std::uint64_t big = swap ? b_pattern : a_pattern;
  const std::uint64_t small = swap ? a_pattern : b_pattern;
  return {big << 6, small << 6, big, swap ? b_exponent : a_exponent, swap ? -difference : difference,
          static_cast<std::int64_t>(a_pattern ^ b_pattern) < 0};
}

// A sum with a zero operand is the other operand.
inline Double SumWithZero(Double a, Double b) { return b.IsZero() ? a : b; }

// a + b, the exact sum rounded; a - b is a + (-b).
[[gnu::always_inline]] inline Double Sum(Double a, Double b, int site) {
  // One test for both zeros: bitwise on purpose, so that there is one branch.
  if ((static_cast<unsigned>(a.IsZero()) | static_cast<unsigned>(b.IsZero())) != 0) [[unlikely]] {
    return SumWithZero(a, b);
  }
  const Ordered o = Order(NumberAccess::Bits(a), a.Exponent(), NumberAccess::Bits(b), b.Exponent());
  // The guard bits make the sum stay below 2^63.  A shift of up to 6 loses
  // nothing; beyond it, the bits shifted out are "jammed" into bit 0 of the
  // smaller operand.  The result then has at least 60 bits, so bit 0 lies
  // wholly below the rounding half and rounds the way the exact value does.
  // A distance of 63 already leaves nothing but the jammed bit, so longer
  // ones are cut to it.
  const int shift = o.distance < 63 ? o.distance : 63;
  const std::uint64_t kept_bits = o.small_bits >> shift;
  const std::uint64_t aligned = kept_bits | ((kept_bits << shift) != o.small_bits ? 1 : 0);
  // With equal exponents the difference can come out negative: then the
  // magnitude is its negation and the sign is the other operand's.
  auto result = static_cast<std::int64_t>(o.opposite ? o.big_bits - aligned : o.big_bits + aligned);
  const std::int64_t flip = result >> 63;
  result = (result ^ flip) - flip;
  const std::uint64_t sign = ((o.big_sign ^ static_cast<std::uint64_t>(flip)) >> 63) << 63;
  // Now 0 <= result < 2^63, and the exact sum rounds as result * 2^(big_exponent - 6) does.
  if (result == 0) [[unlikely]] return Double();
  return Finish<Double, 56>(sign, RoundToBits<56>(static_cast<std::uint64_t>(result), o.big_exponent - 6), site);
}

}  // namespace

Double operator+(Double a, Double b) { return Sum(a, b, kSiteAdd); }
Double operator-(Double a, Double b) { return Sum(a, -b, kSiteSubtract); }

Double operator*(Double a, Double b) {
  if (a.IsZero() || b.IsZero()) return Double();
  // The product of two 56-bit significands is exact in 111 or 112 bits, so
  // its high word is never 0.
  const UInt128 product = UInt128{a.Significand()} * b.Significand();
  const auto high = static_cast<std::uint64_t>(product >> 64), low = static_cast<std::uint64_t>(product);
  return FinishDouble(a.Negative() != b.Negative(), RoundWide<56>(high, low, 0, a.Exponent() + b.Exponent()),
                      kSiteMultiply);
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
