// Internal to numtext: the unsigned integers wider than 64 bits that the exact
// steps work in: 128 bits natively, and the 192-bit product of a 64-bit and a
// 128-bit number (a decimal significand times a power of five, or times a
// reciprocal of one).
#pragma once

#include <cstdint>

namespace tallywick {

using UInt128 = unsigned __int128;

namespace numtext_internal {

inline int BitLength(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }
inline int BitLength(UInt128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + BitLength(high) : BitLength(static_cast<std::uint64_t>(x));
}

// upper * 2^64 + low: bits 64 to 191 and bits 0 to 63.
struct UInt192 {
  UInt128 upper;
  std::uint64_t low;
};

// a * b, exact.
inline UInt192 MultiplyWide(std::uint64_t a, UInt128 b) {
  const UInt128 low_product = UInt128{a} * static_cast<std::uint64_t>(b);
  const UInt128 high_product = UInt128{a} * static_cast<std::uint64_t>(b >> 64);
  return {high_product + (low_product >> 64), static_cast<std::uint64_t>(low_product)};
}

}  // namespace numtext_internal
}  // namespace tallywick
