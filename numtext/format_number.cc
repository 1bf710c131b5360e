// FormatNumber: a value laid out as a DisplayFormat says.
//
// The format text is read once into a FormatSpec (positions before and after
// the point, separators, exponent form); the digits come exactly from the
// binary value (decimal_scaling.h); then one of two layouts, plain or
// exponent, each a few cases with an example.

#include <algorithm>
#include <string>
#include <string_view>

#include "numtext/decimal_scaling.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

using numtext_internal::DecimalExponent;
using numtext_internal::PowerOfTen;
using numtext_internal::RoundToSignificantDigits;
using numtext_internal::ScaleByPowerOfTen;

constexpr int kMaxField = 24;  // positions, the point included, "^^^^" not

struct FormatSpec {
  int before = 0;           // n: "#" and "," before the point
  int after = 0;            // m: "#" after the point
  bool separators = false;  // a "," before the point
  bool exponent = false;    // ends with "^^^^"
};

// The grammar of the formats that Part 2.5 builds: ("#" | ",")* "." "#"*
// ["^^^^"].  Anything else, a format without "#", or a field longer than 24
// characters raises kIllegalOperation.
FormatSpec ReadFormat(std::string_view format) {
  enum class Part { kBeforePoint, kAfterPoint, kExponent };
  FormatSpec spec;
  Part part = Part::kBeforePoint;
  bool any_digit = false;
  int carets = 0;
  for (const char c : format) {
    switch (c) {
      case '#':
        if (part == Part::kExponent) Raise(kIllegalOperation, kSiteFormatNumber);
        ++(part == Part::kBeforePoint ? spec.before : spec.after);
        any_digit = true;
        break;
      case ',':
        if (part != Part::kBeforePoint) Raise(kIllegalOperation, kSiteFormatNumber);
        ++spec.before;
        spec.separators = true;
        break;
      case '.':
        if (part != Part::kBeforePoint) Raise(kIllegalOperation, kSiteFormatNumber);
        part = Part::kAfterPoint;
        break;
      case '^':
        if (part == Part::kBeforePoint) Raise(kIllegalOperation, kSiteFormatNumber);
        part = Part::kExponent;
        ++carets;
        break;
      default:
        Raise(kIllegalOperation, kSiteFormatNumber);
    }
  }
  if (part == Part::kBeforePoint || (carets != 0 && carets != 4) || !any_digit ||
      spec.before + 1 + spec.after > kMaxField) {
    Raise(kIllegalOperation, kSiteFormatNumber);
  }
  spec.exponent = carets == 4;
  return spec;
}

struct Value {
  bool negative;
  std::uint64_t significand;  // 0 for zero
  int exponent;
  char letter;  // "D" or "E"
};

// `count` digits of `number`, leading zeros included.
std::string FixedDigits(UInt128 number, int count) {
  std::string digits(count, '0');
  for (int i = count - 1; i >= 0; --i, number /= 10) digits[i] = static_cast<char>('0' + number % 10);
  return digits;
}

// The digits of a whole number without leading zeros ("" for 0), with a ","
// between groups of three when asked: 1234567 gives "1,234,567".
std::string IntegerText(UInt128 number, bool separators) {
  std::string text;
  for (int count = 0; number != 0; ++count, number /= 10) {
    if (separators && count != 0 && count % 3 == 0) text += ',';
    text += static_cast<char>('0' + number % 10);
  }
  std::reverse(text.begin(), text.end());
  return text;
}

// Sign, integer digits, ".", fraction digits in `before` positions (steps 3.3
// to 3.5 of Part 1.5):
//   n 4, " 123."      spare positions are blanks at the left;
//   n 1, "0.50"       a "0" takes a spare position when there is no digit;
//   n 4, "%1,234."    one that does not fit gets a "%" and no blanks.
std::string Arrange(int before, bool negative, std::string integer, std::string_view fraction) {
  const int needed = static_cast<int>(integer.size()) + (negative ? 1 : 0);
  std::string text;
  if (needed <= before) {
    int spare = before - needed;
    if (integer.empty() && spare >= 1) {
      integer = "0";
      --spare;
    }
    text.assign(spare, ' ');
  } else {
    text = "%";
  }
  if (negative) text += '-';
  text += integer;
  text += '.';
  text += fraction;
  return text;
}

// Exponent form: k = n - 1 digits before the point, m after.
//   "#.###^^^^", 12345.678: digits 123, "0.123D+05";
//   "#.^^^^", 1E+10: k + m is 0, so one digit: "1.D+10".
std::string ExponentLayout(const FormatSpec& spec, const Value& value) {
  int k = std::max(spec.before - 1, 0);
  const int m = spec.after;
  if (k + m == 0) k = 1;
  std::string digits;
  int power = 0;
  if (value.significand == 0) {
    digits.assign(k + m, '0');  // zero: every digit "0", the exponent 0
  } else {
    const auto rounded = RoundToSignificantDigits(value.significand, value.exponent, k + m);
    digits = FixedDigits(rounded.digits, k + m);
    power = rounded.exponent + m;  // digits / 10^m * 10^power is the rounded value
  }
  std::string text =
      Arrange(spec.before, value.negative, digits.substr(0, k), std::string_view(digits).substr(k));
  text += value.letter;
  text += power < 0 ? '-' : '+';
  const int magnitude = power < 0 ? -power : power;
  if (magnitude >= 100) text += std::to_string(magnitude / 100);  // only formats Part 2.5 never builds
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// Plain form: m decimal places.
//   "###,.", 1234: "%1,234." (one position short);
//   "##,.", 1234567: "% 12.D+05" (five or more short: the exponent form).
std::string PlainLayout(const FormatSpec& spec, const Value& value) {
  UInt128 scaled = 0;  // |value| * 10^m, rounded, halves away from zero
  if (value.significand != 0) {
    // More than n + 4 digits before the point can only end in the exponent
    // form; below that, |value| * 10^m < 10^(n + m + 5) <= 10^28 fits.
    if (DecimalExponent(value.significand, value.exponent) + 1 > spec.before + 4) {
      return "%" + ExponentLayout(spec, value);
    }
    const auto x = ScaleByPowerOfTen(value.significand, value.exponent, spec.after);
    scaled = x.whole + (x.half_or_more ? 1 : 0);
  }
  const UInt128 unit = PowerOfTen(spec.after);
  std::string integer = IntegerText(scaled / unit, spec.separators);
  const int needed = static_cast<int>(integer.size()) + (value.negative ? 1 : 0);
  if (needed - spec.before >= 5) return "%" + ExponentLayout(spec, value);
  return Arrange(spec.before, value.negative, std::move(integer), FixedDigits(scaled % unit, spec.after));
}

std::string Layout(std::string_view format, const Value& value) {
  const FormatSpec spec = ReadFormat(format);
  return spec.exponent ? ExponentLayout(spec, value) : PlainLayout(spec, value);
}

}  // namespace

std::string FormatNumber(std::string_view format, Double value) {
  return Layout(format, {value.Negative(), value.Significand(), value.Exponent(), 'D'});
}

std::string FormatNumber(std::string_view format, Single value) {
  return Layout(format, {value.Negative(), value.Significand(), value.Exponent(), 'E'});
}

}  // namespace tallywick
