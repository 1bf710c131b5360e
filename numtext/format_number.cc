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

// The grammar of the display formats the screens build: ("#" | ",")* "." "#"*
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

// Writes `count` digits of `number` (leading zeros included) at `out`.
void WriteDigits(UInt128 number, int count, char* out) {
  // Mostly below 2^64, where the division by 10 is a multiplication.
  while (count > 0 && (number >> 64) != 0) {
    out[--count] = static_cast<char>('0' + static_cast<int>(number % 10));
    number /= 10;
  }
  auto rest = static_cast<std::uint64_t>(number);
  while (count > 0) {
    out[--count] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
}

int DigitCount(UInt128 number) {
  int count = 0;
  for (; number != 0 && count < 39; ++count) {
    if (number < PowerOfTen(count)) break;
  }
  return count;
}

// The text being laid out: at most "%", 24 positions, the exponent, and the
// separators of a number that did not fit.
class Text {
 public:
  void Put(char c) { data_[size_++] = c; }
  void Put(const char* from, int count) {
    for (int i = 0; i < count; ++i) data_[size_++] = from[i];
  }
  void Blanks(int count) {
    for (int i = 0; i < count; ++i) data_[size_++] = ' ';
  }
  std::string Result() const { return std::string(data_, size_); }

 private:
  char data_[80];
  int size_ = 0;
};

// The digits of a whole number without leading zeros (none for 0), with a ","
// between groups of three when asked: 1234567 gives "1,234,567".
int IntegerText(UInt128 number, bool separators, char* out) {
  char digits[40];
  const int count = DigitCount(number);
  WriteDigits(number, count, digits);
  int size = 0;
  for (int i = 0; i < count; ++i) {
    if (separators && i != 0 && (count - i) % 3 == 0) out[size++] = ',';
    out[size++] = digits[i];
  }
  return size;
}

// Sign, integer digits, ".", fraction digits in `before` positions:
//   n 4, " 123."      spare positions are blanks at the left;
//   n 1, "0.50"       a "0" takes a spare position when there is no digit;
//   n 4, "%1,234."    one that does not fit gets a "%" and no blanks.
void Arrange(Text& text, int before, bool negative, const char* integer, int integer_size, const char* fraction,
             int fraction_size) {
  const int needed = integer_size + (negative ? 1 : 0);
  bool zero = false;
  if (needed <= before) {
    int spare = before - needed;
    if (integer_size == 0 && spare >= 1) {
      zero = true;
      --spare;
    }
    text.Blanks(spare);
  } else {
    text.Put('%');
  }
  if (negative) text.Put('-');
  if (zero) text.Put('0');
  text.Put(integer, integer_size);
  text.Put('.');
  text.Put(fraction, fraction_size);
}

// Exponent form: k = n - 1 digits before the point, m after.
//   "#.###^^^^", 12345.678: digits 123, "0.123D+05";
//   "#.^^^^", 1E+10: k + m is 0, so one digit: "1.D+10".
void ExponentLayout(Text& text, const FormatSpec& spec, const Value& value) {
  int k = std::max(spec.before - 1, 0);
  const int m = spec.after;
  if (k + m == 0) k = 1;
  char digits[40];
  int power = 0;
  if (value.significand == 0) {
    std::fill(digits, digits + k + m, '0');  // zero: every digit "0", the exponent 0
  } else {
    const auto rounded = RoundToSignificantDigits(value.significand, value.exponent, k + m);
    WriteDigits(rounded.digits, k + m, digits);
    power = rounded.exponent + m;  // digits / 10^m * 10^power is the rounded value
  }
  Arrange(text, spec.before, value.negative, digits, k, digits + k, m);
  text.Put(value.letter);
  text.Put(power < 0 ? '-' : '+');
  const int magnitude = power < 0 ? -power : power;
  if (magnitude >= 100) text.Put(static_cast<char>('0' + magnitude / 100));  // only formats the screens never build
  text.Put(static_cast<char>('0' + magnitude / 10 % 10));
  text.Put(static_cast<char>('0' + magnitude % 10));
}

// Plain form: m decimal places.
//   "###,.", 1234: "%1,234." (one position short);
//   "##,.", 1234567: "% 12.D+05" (five or more short: the exponent form).
void PlainLayout(Text& text, const FormatSpec& spec, const Value& value) {
  UInt128 scaled = 0;  // |value| * 10^m, rounded, halves away from zero
  if (value.significand != 0) {
    // More than n + 4 digits before the point can only end in the exponent
    // form; below that, |value| * 10^m < 10^(n + m + 5) <= 10^28 fits.  The
    // binary exponent settles most values without the exact decimal one.
    const int top_bit = value.exponent + numtext_internal::BitLength(value.significand);  // value < 2^top_bit
    if (numtext_internal::FloorLog10OfPowerOfTwo(top_bit) + 1 > spec.before + 4 &&
        DecimalExponent(value.significand, value.exponent) + 1 > spec.before + 4) {
      text.Put('%');
      ExponentLayout(text, spec, value);
      return;
    }
    const auto x = ScaleByPowerOfTen(value.significand, value.exponent, spec.after);
    scaled = x.whole + (x.half_or_more ? 1 : 0);
  }
  const UInt128 unit = PowerOfTen(spec.after);
  UInt128 whole, places;
  if ((scaled >> 64) == 0 && (unit >> 64) == 0) {  // 64-bit division where it reaches
    whole = static_cast<std::uint64_t>(scaled) / static_cast<std::uint64_t>(unit);
    places = static_cast<std::uint64_t>(scaled) % static_cast<std::uint64_t>(unit);
  } else {
    whole = scaled / unit;
    places = scaled % unit;
  }
  char integer[64];
  const int integer_size = IntegerText(whole, spec.separators, integer);
  const int needed = integer_size + (value.negative ? 1 : 0);
  if (needed - spec.before >= 5) {
    text.Put('%');
    ExponentLayout(text, spec, value);
    return;
  }
  char fraction[40];
  WriteDigits(places, spec.after, fraction);
  Arrange(text, spec.before, value.negative, integer, integer_size, fraction, spec.after);
}

std::string Layout(std::string_view format, const Value& value) {
  const FormatSpec spec = ReadFormat(format);
  Text text;
  if (spec.exponent) {
    ExponentLayout(text, spec, value);
  } else {
    PlainLayout(text, spec, value);
  }
  return text.Result();
}

}  // namespace

std::string FormatNumber(std::string_view format, Double value) {
  return Layout(format, {value.Negative(), value.Significand(), value.Exponent(), 'D'});
}

std::string FormatNumber(std::string_view format, Single value) {
  return Layout(format, {value.Negative(), value.Significand(), value.Exponent(), 'E'});
}

}  // namespace tallywick
