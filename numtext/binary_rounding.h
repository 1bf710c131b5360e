// Internal to numtext: the one place where an exact binary value becomes a
// Double or a Single.
//
// Every operation of the engine ends the same way: it has the exact result (or
// enough of it: at least two bits beyond the kept ones plus a "sticky" note that
// something nonzero lies below), RoundToBits keeps the significand's bits with
// ties to even, and Finish applies the range rule of the type.
#pragma once

#include <cstdint>

#include "numtext/numtext.h"

namespace tallywick {

using UInt128 = unsigned __int128;

namespace numtext_internal {

inline int BitLength(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }
inline int BitLength(UInt128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + BitLength(high) : BitLength(static_cast<std::uint64_t>(x));
}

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
};

// The tie-to-even step, the one place where a rounding is decided: the part
// dropped below the kept significand, against half a unit of its last bit.
// Above the half rounds up; exactly on it, the significand that ends in 0 wins.
// (Bitwise, not || and &&: no branch to mispredict on random data.)
inline bool RoundsUp(bool above_half, bool on_half, bool kept_odd) {
  return (static_cast<unsigned>(above_half) | (static_cast<unsigned>(on_half) & static_cast<unsigned>(kept_odd))) != 0;
}

// magnitude * 2^exponent, plus a positive amount below one unit of magnitude's
// bit 0 when `sticky` is set, rounded to kBits bits, ties to the even
// significand.  The exponent is not limited here.  Precondition: a sticky
// magnitude has at least kBits + 2 bits, so that the sticky part lies wholly
// below the rounding half.
template <int kBits>
inline Rounded RoundToBits(UInt128 magnitude, int exponent, bool sticky) {
  if (magnitude == 0) return {0, 0};
  const int drop = BitLength(magnitude) - kBits;
  if (drop <= 0) return {static_cast<std::uint64_t>(magnitude) << -drop, exponent + drop};
  UInt128 kept = magnitude >> drop;
  const UInt128 rest = magnitude & ((UInt128{1} << drop) - 1);
  const UInt128 half = UInt128{1} << (drop - 1);
  if (RoundsUp(rest > half || (rest == half && sticky), rest == half, (kept & 1) != 0)) {
    ++kept;
    if (kept >> kBits) return {static_cast<std::uint64_t>(kept >> 1), exponent + drop + 1};
  }
  return {static_cast<std::uint64_t>(kept), exponent + drop};
}

// The same for an exact nonzero magnitude below 2^63, without branches on the
// data.  The magnitude is first shifted up until its leading bit is bit 62
// (exact: only zeros come in); then adding half a unit less one, plus the kept
// part's last bit, carries into the kept bits exactly when RoundsUp would say
// so, and the sum stays below 2^63 + 2^61, inside 64 bits.
template <int kBits>
inline Rounded RoundToBits(std::uint64_t magnitude, int exponent) {
  static_assert(kBits >= 2 && kBits <= 62);
  constexpr int kDrop = 63 - kBits;  // the bits below the kept ones once normalised
  const int up = __builtin_clzll(magnitude) - 1;
  const std::uint64_t normalised = magnitude << up;  // in [2^62, 2^63)
  const std::uint64_t odd = (normalised >> kDrop) & 1;
  const std::uint64_t kept = (normalised + ((std::uint64_t{1} << (kDrop - 1)) - 1) + odd) >> kDrop;
  const int carry = static_cast<int>(kept >> kBits);  // 2^kBits: one bit more
  return {kept >> carry, exponent - up + kDrop + carry};
}

// The 192-bit magnitude high:middle:low * 2^exponent, exact, rounded.
template <int kBits>
inline Rounded RoundToBits(std::uint64_t high, std::uint64_t middle, std::uint64_t low, int exponent) {
  if (high == 0) return RoundToBits<kBits>((UInt128{middle} << 64) | low, exponent, false);
  const int shift = BitLength(high);  // keep the top 128 bits, the rest is sticky
  const UInt128 top = (UInt128{high} << (128 - shift)) | (((UInt128{middle} << 64) | low) >> shift);
  const bool sticky = shift == 64 ? low != 0 : (low & ((std::uint64_t{1} << shift) - 1)) != 0;
  return RoundToBits<kBits>(top, exponent + shift, sticky);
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
  // The stored pattern, the significand with the sign in bit 63, and a
  // value from a nonzero checked significand with a sign already in bit 63.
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

// The range rule, once for both types: above the largest raises kOutOfRange at
// `site`; below the smallest is 0 (a positive 0: there is no negative zero).
template <typename Number, int kBits>
inline Number Finish(bool negative, Rounded rounded, int site) {
  if (rounded.significand == 0 || rounded.exponent < Format<kBits>::kMinExponent) return Number();
  if (rounded.exponent > Format<kBits>::kMaxExponent) Raise(kOutOfRange, site);
  return NumberAccess::Make<Number>(negative, rounded.significand, rounded.exponent);
}

inline Double FinishDouble(bool negative, Rounded rounded, int site) {
  return Finish<Double, 56>(negative, rounded, site);
}
inline Single FinishSingle(bool negative, Rounded rounded, int site) {
  return Finish<Single, 24>(negative, rounded, site);
}

// The exact value +-magnitude * 2^exponent (+ sticky), rounded and checked.
inline Double MakeDouble(bool negative, UInt128 magnitude, int exponent, bool sticky, int site) {
  return FinishDouble(negative, RoundToBits<56>(magnitude, exponent, sticky), site);
}

}  // namespace numtext_internal
}  // namespace tallywick
