// Whole numbers: ToInt16, the hexadecimal and octal digits of a 16-bit pattern,
// and the text of a 16-bit integer.

#include <string>

#include "numtext/numtext.h"

namespace tallywick {
namespace {

// The value +-significand * 2^exponent rounded to the nearest whole number,
// halves away from zero (the whole significand takes part: 2.4999999999 gives
// 2).  Raises kOutOfRange at `site` outside [lowest, highest].
std::int32_t RoundedWhole(bool negative, std::uint64_t significand, int exponent, std::int32_t lowest,
                          std::int32_t highest, int site) {
  std::uint64_t magnitude = 0;
  if (significand != 0) {
    if (exponent >= 0) Raise(kOutOfRange, site);  // at least 2^23: beyond 16 bits
    const int shift = -exponent;
    if (shift < 64) {
      const std::uint64_t whole = significand >> shift;
      const std::uint64_t half_bit = (significand >> (shift - 1)) & 1;  // the fraction is >= 1/2
      magnitude = whole + half_bit;
    }  // else the magnitude is below 2^56 / 2^64 < 1/2
  }
  const std::int64_t rounded = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (rounded < lowest || rounded > highest) Raise(kOutOfRange, site);
  return static_cast<std::int32_t>(rounded);
}

// The digits of a 16-bit pattern in base 2^bits_per_digit, most significant
// first, without leading zeros ("0" for 0).
std::string PatternDigits(std::uint16_t pattern, int bits_per_digit) {
  static constexpr char kDigit[] = "0123456789ABCDEF";
  std::string digits;
  const unsigned mask = (1u << bits_per_digit) - 1;
  unsigned rest = pattern;
  do {
    digits.insert(digits.begin(), kDigit[rest & mask]);
    rest >>= bits_per_digit;
  } while (rest != 0);
  return digits;
}

std::uint16_t Pattern(Single value, int site) {
  // 32768 to 65535 stand for themselves; -32768 to 32767 are two's complement.
  const std::int32_t whole =
      RoundedWhole(value.Negative(), value.Significand(), value.Exponent(), -32768, 65535, site);
  return static_cast<std::uint16_t>(whole & 0xFFFF);
}

}  // namespace

std::int16_t ToInt16(Double value) {
  return static_cast<std::int16_t>(
      RoundedWhole(value.Negative(), value.Significand(), value.Exponent(), -32768, 32767, kSiteToInt16));
}

std::int16_t ToInt16(Single value) {
  return static_cast<std::int16_t>(
      RoundedWhole(value.Negative(), value.Significand(), value.Exponent(), -32768, 32767, kSiteToInt16));
}

std::string ToHexDigits(Single value) { return PatternDigits(Pattern(value, kSiteHexDigits), 4); }

std::string ToOctalDigits(Single value) { return PatternDigits(Pattern(value, kSiteOctalDigits), 3); }

std::string NumberText(std::int16_t value) {
  // The sign position, then the digits of the magnitude: " 0", "-32768".
  const int magnitude = value < 0 ? -static_cast<int>(value) : value;
  return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

}  // namespace tallywick
