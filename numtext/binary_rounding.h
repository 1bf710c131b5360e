// Internal to numtext: the one place where an exact binary value becomes a
// Double or a Single.
//
// Every operation of the engine ends the same way.  It forms its exact result,
// or enough of it: at least two bits beyond the kept ones, and a "sticky" note
// that something nonzero lies below them.  RoundToBits shifts that into one
// 64-bit word with its leading bit at bit 62, jamming whatever it shifts out
// into bit 0, and RoundNormalised keeps the significand's bits, ties to even:
// that is where every rounding is decided.  Finish then applies the range rule
// of the type.  No operation has a rounding or a range check of its own; the
// sum, the product and the quick decimal paths of ReadNumber only pick the
// entry (a RoundToBits for their width, or RoundWide) whose input shape suits
// them, so that each costs a few shifts.
#pragma once

#include <cstdint>

#include "numtext/numtext.h"
#include "numtext/wide_integer.h"

namespace tallywick {
namespace numtext_internal {

// Exponent limits of the significand in [2^(bits-1), 2^bits): the smallest
// magnitude is 2^-128 and the largest is (1 - 2^-bits) * 2^127.
template <int kBits>
struct Format {
  static constexpr int kMinExponent = -127 - kBits;  // 2^(bits-1) * 2^min = 2^-128
  static constexpr int kMaxExponent = 127 - kBits;   // (2^bits - 1) * 2^max < 2^127
};
using DoubleFormat = Format<56>;
using SingleFormat = Format<24>;

struct Rounded {
  std::uint64_t significand;  // 0, or in [2^(bits-1), 2^bits)
  int exponent;
  bool operator==(const Rounded&) const = default;
};

// The rounding decision.  `normalised` * 2^exponent is the value, with the
// leading bit at bit 62, and bit 0 set also when anything nonzero lies below
// it.  The kBits bits from bit 62 down are kept; the kDrop bits below them are
// the dropped part, against half a unit of the last kept bit:
//   above the half rounds up; exactly on it, the significand that ends in 0 wins.
// Adding half a unit less one, plus the kept part's last bit, carries into the
// kept bits exactly then: the dropped part plus half - 1 + odd reaches a whole
// unit when it is above the half, or on it with an odd significand.  A jammed
// bit 0 lies below the half (kDrop >= 2), so it breaks a tie upwards as the
// exact value would, and never makes one.  The sum stays below 2^63 + 2^61,
// inside 64 bits, and no branch depends on the data.
template <int kBits>
inline Rounded RoundNormalised(std::uint64_t normalised, int exponent) {
  static_assert(kBits >= 2 && kBits <= 61);
  constexpr int kDrop = 63 - kBits;
  const std::uint64_t odd = (normalised >> kDrop) & 1;
  const std::uint64_t kept = (normalised + ((std::uint64_t{1} << (kDrop - 1)) - 1) + odd) >> kDrop;
  const int carry = static_cast<int>(kept >> kBits);  // 2^kBits: one bit more
  return {kept >> carry, exponent + kDrop + carry};
}

// An exact nonzero magnitude below 2^63, times 2^exponent: shifted up until
// its leading bit is bit 62 (exact: only zeros come in).
template <int kBits>
inline Rounded RoundToBits(std::uint64_t magnitude, int exponent) {
  const int up = __builtin_clzll(magnitude) - 1;
  return RoundNormalised<kBits>(magnitude << up, exponent - up);
}

// (high * 2^64 + low) * 2^exponent with high != 0, plus a positive amount
// below one unit of bit 0 when `jam` is 1: shifted up until the leading bit is
// bit 127, then the high word down by one, with everything below jammed into
// bit 0.  The product of two significands comes here directly.
template <int kBits>
inline Rounded RoundWide(std::uint64_t high, std::uint64_t low, std::uint64_t jam, int exponent) {
  const int up = __builtin_clzll(high);                              // 0 to 63
  const std::uint64_t top = (high << up) | ((low >> 1) >> (63 - up));  // no shift by 64
  const std::uint64_t below = (top & 1) | static_cast<std::uint64_t>((low << up) != 0) | jam;
  return RoundNormalised<kBits>((top >> 1) | below, exponent + 65 - up);
}

// magnitude * 2^exponent, plus a positive amount below one unit of
// magnitude's bit 0 when `sticky` is set.  Precondition: a sticky magnitude
// has at least kBits + 2 bits, so that the sticky part lies wholly below the
// rounding half.  In words of 64 bits, so that the usual shapes (a quotient of
// 64 bits, a 128-bit fraction) take a few shifts of one word.
template <int kBits>
inline Rounded RoundToBits(UInt128 magnitude, int exponent, bool sticky) {
  const auto high = static_cast<std::uint64_t>(magnitude >> 64);
  const auto low = static_cast<std::uint64_t>(magnitude);
  const auto jam = static_cast<std::uint64_t>(sticky);
  if (high != 0) return RoundWide<kBits>(high, low, jam, exponent);
  if (low == 0) return {0, 0};
  if ((low >> 63) == 0) {
    const int up = __builtin_clzll(low) - 1;  // only zeros come in; the sticky part goes below them
    return RoundNormalised<kBits>((low << up) | jam, exponent - up);
  }
  return RoundNormalised<kBits>((low >> 1) | (low & 1) | jam, exponent + 1);
}

// An exact 192-bit magnitude times 2^exponent.  Of 65 bits or more in its
// upper part, its low 64 bits are only sticky.
template <int kBits>
inline Rounded RoundToBits(UInt192 magnitude, int exponent) {
  if ((magnitude.upper >> 64) == 0) return RoundToBits<kBits>((magnitude.upper << 64) | magnitude.low, exponent, false);
  return RoundToBits<kBits>(magnitude.upper, exponent + 64, magnitude.low != 0);
}

}  // namespace numtext_internal

// Builds values without checks: numtext's own files call it only with a
// significand and exponent that Finish has checked.
struct NumberAccess {
  template <typename Number>
  static Number Make(bool negative, std::uint64_t significand, int exponent) {
    Number number;
    if (significand != 0) {
      number.bits_ = significand | (static_cast<std::uint64_t>(negative) << 63);
      number.exponent_ = exponent;
    }
    return number;
  }
  // The stored pattern: the significand with the sign in bit 63.
  template <typename Number>
  static std::uint64_t Bits(Number number) { return number.bits_; }
  template <typename Number>
  static Number FromBits(std::uint64_t bits, int exponent) {
    Number number;
    number.bits_ = bits;
    number.exponent_ = exponent;
    return number;
  }
};

namespace numtext_internal {

// The range rule, once for every operation and both types: above the largest
// raises kOutOfRange at `site`; below the smallest is 0.  `sign` is the sign
// in bit 63, and 0 with a zero significand (there is no negative zero; the
// sum never rounds a zero).  One unsigned comparison covers both ends on the
// way through; a zero (significand 0, exponent 0) passes it.
template <typename Number, int kBits>
inline Number Finish(std::uint64_t sign, Rounded rounded, int site) {
  constexpr int kMin = Format<kBits>::kMinExponent;
  constexpr auto kSpan = static_cast<unsigned>(Format<kBits>::kMaxExponent - kMin);
  if (static_cast<unsigned>(rounded.exponent - kMin) > kSpan) [[unlikely]] {
    if (rounded.exponent > Format<kBits>::kMaxExponent) Raise(kOutOfRange, site);
    return Number();
  }
  return NumberAccess::FromBits<Number>(rounded.significand | sign, rounded.exponent);
}

// The sign bit for Finish: set for a negative nonzero value only.
inline std::uint64_t SignBit(bool negative, Rounded rounded) {
  return static_cast<std::uint64_t>(negative && rounded.significand != 0) << 63;
}

inline Double FinishDouble(bool negative, Rounded rounded, int site) {
  return Finish<Double, 56>(SignBit(negative, rounded), rounded, site);
}
inline Single FinishSingle(bool negative, Rounded rounded, int site) {
  return Finish<Single, 24>(SignBit(negative, rounded), rounded, site);
}

// The exact value +-magnitude * 2^exponent (+ sticky), rounded and checked.
inline Double MakeDouble(bool negative, UInt128 magnitude, int exponent, bool sticky, int site) {
  return FinishDouble(negative, RoundToBits<56>(magnitude, exponent, sticky), site);
}

}  // namespace numtext_internal
}  // namespace tallywick
