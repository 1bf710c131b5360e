// ReadNumber: a decimal text to the nearest Double.
//
// The text is scanned once into its significant digits and a power of ten
// (value = digits * 10^power).  Then, from quickest to surest:
//   - up to 19 digits and a power from 0 to 38: digits * 5^power is exact in
//     192 bits, and rounds directly;
//   - up to 19 digits and a negative power: the digits times a 128-bit
//     truncated 1/5^t gives a narrow band that holds the exact value; when both
//     ends of the band round to the same Double, that is the answer;
//   - otherwise (more digits, or a band that straddles a rounding half): big
//     integers, the exact quotient and a sticky remainder.
// Every path ends in RoundToBits and Finish (binary_rounding.h), which decide
// the rounding and the range for all of them.

#include <array>
#include <string_view>

#include "ascii/ascii_case.h"
#include "numtext/big_integer.h"
#include "numtext/binary_rounding.h"
#include "numtext/decimal_scaling.h"
#include "numtext/numtext.h"
#include "numtext/wide_integer.h"

namespace tallywick {
namespace {

using numtext_internal::BigInteger;
using numtext_internal::FinishDouble;
using numtext_internal::MakeDouble;
using numtext_internal::MultiplyWide;
using numtext_internal::Rounded;
using numtext_internal::RoundToBits;
using numtext_internal::TimesPowerOfFive;
using numtext_internal::UInt192;

// A midpoint between two neighbouring doubles has at most 146 significant
// digits ((2^57 - 1) * 5^184 < 10^146), so 200 kept digits and a note that
// nonzero digits followed decide every rounding exactly.
constexpr int kMaxKeptDigits = 200;

// Values with a leading digit at 10^39 or above overflow; with all digits
// below 10^-40 (< 2^-129) they are 0 for sure.
constexpr int kOverflowPower = 39;
constexpr int kZeroPower = -40;

struct DecimalText {
  bool negative = false;
  std::array<char, kMaxKeptDigits + 1> digits;  // significant digits, leading and trailing zeros removed
  int count = 0;
  bool more_nonzero = false;  // nonzero digits beyond the kept ones
  int power = 0;              // value = digits * 10^power (+ the digits beyond)
  std::uint64_t leading = 0;  // the first 19 digits as a number (all of them when count <= 19)
  std::size_t end = 0;        // where the reading stopped: the first character not used
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The reading order: blanks are skipped anywhere; sign,
// digits with one point, an exponent; the first character out of order ends it.
DecimalText Scan(std::string_view text) {
  DecimalText number;
  std::size_t at = 0;
  auto next = [&]() -> char {  // the next character that is not a blank, upper-cased; 0 at the end
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return 0;
    return AsciiUpper(text[at]);
  };
  char c = next();
  if (c == '+' || c == '-') {
    number.negative = c == '-';
    ++at;
  }
  bool point = false;
  for (c = next(); (c >= '0' && c <= '9') || (c == '.' && !point); ++at, c = next()) {
    if (c == '.') {
      point = true;
    } else if (number.count == 0 && c == '0') {
      if (point) --number.power;  // 0.001: the zeros only move the point
    } else if (number.count < kMaxKeptDigits) {
      if (number.count < 19) number.leading = number.leading * 10 + static_cast<std::uint64_t>(c - '0');
      number.digits[number.count++] = c;
      if (point) --number.power;
    } else {
      number.more_nonzero |= c != '0';
      if (!point) ++number.power;
    }
  }
  if (c == 'E' || c == 'D') {
    ++at;
    c = next();
    bool negative_power = false;
    if (c == '+' || c == '-') {
      negative_power = c == '-';
      ++at;
    }
    int power = 0;  // "1E" adds nothing
    for (c = next(); c >= '0' && c <= '9'; ++at, c = next()) {
      if (power < 100000) power = power * 10 + (c - '0');  // far beyond any range: the value is decided anyway
    }
    number.power += negative_power ? -power : power;
  }
  number.end = at;
  while (number.count > 0 && number.digits[number.count - 1] == '0') {
    --number.count;
    ++number.power;
    if (number.count < 19) number.leading /= 10;  // the zero was among the leading digits
  }
  return number;
}

// floor(2^320 / 5^t) cut to its top 128 bits: 1/5^t is at least
// kReciprocal[t] * 2^kReciprocalExponent[t] and below that plus one unit.
// (The repeated floor division by 5 equals one floor division by 5^t.)
constexpr int kMaxReciprocal = 60;
struct ReciprocalTable {
  std::array<UInt128, kMaxReciprocal + 1> significand{};
  std::array<int, kMaxReciprocal + 1> exponent{};
};
constexpr ReciprocalTable kReciprocal = [] {
  ReciprocalTable table;
  std::uint64_t limbs[6] = {0, 0, 0, 0, 0, 1};  // 2^320, least significant first
  for (int t = 0; t <= kMaxReciprocal; ++t) {
    if (t > 0) {
      UInt128 remainder = 0;
      for (int i = 5; i >= 0; --i) {
        const UInt128 current = (remainder << 64) | limbs[i];
        limbs[i] = static_cast<std::uint64_t>(current / 5);
        remainder = current % 5;
      }
    }
    int top = 5;
    while (limbs[top] == 0) --top;
    int bits = 64 * top;
    for (std::uint64_t x = limbs[top]; x != 0; x >>= 1) ++bits;
    const int shift = bits - 128;  // at least 52: 2^320 / 5^60 > 2^180
    UInt128 value = 0;
    for (int bit = 0; bit < 128; ++bit) {
      const int source = shift + bit;
      if ((limbs[source / 64] >> (source % 64)) & 1) value |= UInt128{1} << bit;
    }
    table.significand[t] = value;
    table.exponent[t] = shift - 320;
  }
  return table;
}();

// digits * 10^power with power in [0, 38]: digits * 5^power (below 2^153) is
// exact in 192 bits.
Rounded ScaleUp(std::uint64_t digits, int power) {
  static_assert(kOverflowPower - 1 <= numtext_internal::kMaxPowerOfFive);
  return RoundToBits<56>(TimesPowerOfFive(digits, power), power);
}

// digits / 10^t with t in [1, 60], when decided; false when the band that
// holds the exact value straddles a rounding half.
bool ScaleDown(std::uint64_t digits, int t, Rounded& result) {
  // w in [2^63, 2^64); z = w * R_t in [2^190, 2^192).  The exact w / 5^t,
  // scaled like z, lies in [z, z + w), so less than 2^64 above z: in units of
  // 2^64, from z.upper to below z.upper + 2.  Rounding keeps the order, so
  // when z.upper and the values just above z.upper + 1 (the sticky bit) round
  // alike, so does everything between.
  const int left = __builtin_clzll(digits);
  const UInt192 z = MultiplyWide(digits << left, kReciprocal.significand[t]);
  const int exponent = 64 - left - t + kReciprocal.exponent[t];
  const Rounded low = RoundToBits<56>(z.upper, exponent, false);
  const Rounded high = RoundToBits<56>(z.upper + 1, exponent, true);  // no carry out: z < 2^192 - 2^128
  if (low != high) return false;
  result = low;
  return true;
}

// The exact way, for any number of digits.
Double ReadExactly(const DecimalText& number) {
  BigInteger value;
  std::uint64_t chunk = 0, chunk_scale = 1;
  auto add_digit = [&](int digit) {
    chunk = chunk * 10 + digit;
    chunk_scale *= 10;
    if (chunk_scale == 10000000000000000000ULL) {  // 19 digits at a time
      value.MultiplySmall(chunk_scale);
      value.AddSmall(chunk);
      chunk = 0;
      chunk_scale = 1;
    }
  };
  for (int i = 0; i < number.count; ++i) add_digit(number.digits[i] - '0');
  int power = number.power;
  if (number.more_nonzero) {  // a 1 after the kept digits lies strictly between them and the next
    add_digit(1);
    --power;
  }
  if (chunk_scale != 1) {
    value.MultiplySmall(chunk_scale);
    value.AddSmall(chunk);
  }
  if (power >= 0) {
    value.MultiplyPowerOfTen(power);
    const int shift = value.BitLength() > 128 ? value.BitLength() - 128 : 0;
    return MakeDouble(number.negative, value.BitsFrom(shift), shift, value.AnyBitBelow(shift), kSiteReadNumber);
  }
  // value / 10^t: a quotient of 64 or 65 bits and the remainder as sticky part.
  BigInteger denominator(1);
  denominator.MultiplyPowerOfTen(-power);
  const int shift = 64 + denominator.BitLength() - value.BitLength();
  if (shift >= 0) {
    value.ShiftLeft(shift);
  } else {
    denominator.ShiftLeft(-shift);
  }
  const UInt128 quotient = value.DivideWithSmallQuotient(denominator);
  return MakeDouble(number.negative, quotient, -shift, !value.IsZero(), kSiteReadNumber);
}

}  // namespace

std::size_t ReadNumberLength(std::string_view text) { return Scan(text).end; }

Double ReadNumber(std::string_view text) {
  const DecimalText number = Scan(text);
  if (number.count == 0) return Double();  // no digits, or only zeros: 0 (never -0)
  const int leading_power = number.count - 1 + number.power;
  if (leading_power >= kOverflowPower) Raise(kOutOfRange, kSiteReadNumber);
  if (leading_power + 1 <= kZeroPower) return Double();
  if (number.count <= 19 && !number.more_nonzero) {
    const std::uint64_t digits = number.leading;
    if (number.power >= 0) return FinishDouble(number.negative, ScaleUp(digits, number.power), kSiteReadNumber);
    Rounded rounded;
    if (-number.power <= kMaxReciprocal && ScaleDown(digits, -number.power, rounded)) {
      return FinishDouble(number.negative, rounded, kSiteReadNumber);
    }
  }
  return ReadExactly(number);
}

}  // namespace tallywick
