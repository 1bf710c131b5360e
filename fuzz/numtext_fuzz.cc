// The number engine on arbitrary input: ReadNumber of any text, values built
// from any bits, FormatNumber with any format, the arithmetic and the integer
// conversions.  Nothing may crash, and each result obeys its own rules:
// - every Double and Single is valid: significand 0 (and then not negative) or
//   in [2^55, 2^56) / [2^23, 2^24), exponent within the type's range;
// - a NumberText has the sign position, at most 16 (7) significant digits, no
//   superfluous zeros, and the exponent form exactly when the plain one cannot
//   hold the digits; read back with ReadNumber it gives a value that prints the
//   same;
// - FormatNumber with the format ChooseDisplayFormat derives from the value's
//   own text fills the field exactly (a "%" only for a negative number in
//   "#.^^^^") and reads back as a value that prints the same; a typed entry
//   or a conversion text is laid out without "%" and reads back exactly;
// - ReadNumber skips blanks anywhere and ignores letter case;
// - ToInt16 and ToSingle round as an independent computation from the bits
//   says; ToHexDigits and ToOctalDigits give the 16-bit pattern;
// - only the documented codes are raised: 5 by FormatNumber and SquareRoot, 6
//   for results out of range, 11 for a division by zero.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "screen_common/display_format.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "numtext_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Bytes of the input, taken from the front; zeros once they run out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint64_t Bits(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
  }
  std::string_view Rest() {
    const std::string_view rest(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
    at_ = size_;
    return rest;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// ---- validity -----------------------------------------------------------------

template <typename Number, int kBits>
void RequireValid(Number value) {
  constexpr std::uint64_t kLow = std::uint64_t{1} << (kBits - 1);
  if (value.IsZero()) {
    Require(!value.Negative(), "a negative zero");
    return;
  }
  Require(value.Significand() >= kLow && value.Significand() < 2 * kLow, "significand out of its range");
  Require(value.Exponent() >= -127 - kBits && value.Exponent() <= 127 - kBits, "exponent out of its range");
}
void RequireValid(Double value) { RequireValid<Double, 56>(value); }
void RequireValid(Single value) { RequireValid<Single, 24>(value); }

template <typename Operation>
auto Raising(Operation operation, std::initializer_list<ErrorCode> allowed, const char* what)
    -> std::optional<decltype(operation())> {
  try {
    return operation();
  } catch (const RaisedError& error) {
    for (ErrorCode code : allowed) {
      if (error.code == code) return std::nullopt;
    }
    const std::string detail = "code " + std::to_string(error.code) + " from " + what;
    Require(false, allowed.size() == 0 ? "raised where nothing may be raised" : "an undocumented error code",
            detail);
  }
  return std::nullopt;
}

// ---- NumberText ---------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The layout rules of a NumberText of a nonzero value with `n` digits.
void RequireTextLayout(std::string_view text, bool negative, int n, char letter) {
  Require(text.size() >= 2 && text[0] == (negative ? '-' : ' '), "no sign position", text);
  const std::string_view body = text.substr(1);
  int k = 0, e = 0;  // digits d1..dk, value 0.d1..dk * 10^e
  if (const std::size_t at = body.find(letter); at != std::string_view::npos) {
    const std::string_view mantissa = body.substr(0, at), exponent = body.substr(at + 1);
    Require(exponent.size() == 3 && (exponent[0] == '+' || exponent[0] == '-') && IsDigit(exponent[1]) &&
                IsDigit(exponent[2]), "exponent not a sign and two digits", text);
    Require(!mantissa.empty() && mantissa[0] >= '1' && mantissa[0] <= '9', "exponent form without d1", text);
    Require(mantissa.size() != 2, "a point without digits after it", text);
    if (mantissa.size() > 2) {
      Require(mantissa[1] == '.', "no point after d1", text);
      for (char c : mantissa.substr(2)) Require(IsDigit(c), "not a digit", text);
      Require(mantissa.back() != '0', "a trailing zero", text);
    }
    k = mantissa.size() == 1 ? 1 : static_cast<int>(mantissa.size()) - 1;
    const int power = (exponent[1] - '0') * 10 + (exponent[2] - '0');
    e = (exponent[0] == '-' ? -power : power) + 1;
    Require(e > n || k - e > n, "the exponent form where the plain one fits", text);
  } else {
    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : body.substr(point + 1);
    for (char c : whole) Require(IsDigit(c), "not a digit", text);
    for (char c : fraction) Require(IsDigit(c), "not a digit", text);
    Require(whole.empty() || whole[0] != '0', "a leading zero", text);
    if (point != std::string_view::npos) {
      Require(!fraction.empty() && fraction.back() != '0', "a trailing zero after the point", text);
    }
    Require(!whole.empty() || !fraction.empty(), "no digits", text);
    if (!whole.empty()) {
      e = static_cast<int>(whole.size());
      std::string digits = std::string(whole) + std::string(fraction);
      while (digits.back() == '0') digits.pop_back();
      k = static_cast<int>(digits.size());
    } else {
      const int zeros = static_cast<int>(fraction.find_first_not_of('0'));
      e = -zeros;
      k = static_cast<int>(fraction.size()) - zeros;
    }
    Require(e <= n && k - e <= n, "the plain form beyond its digits", text);
  }
  Require(k >= 1 && k <= n, "too many significant digits", text);
}

// A text read back prints as the value it came from.
void RequireReadsBack(Double value) {
  const std::string text = NumberText(value);
  const auto back = Raising([&] { return ReadNumber(text); }, {}, "ReadNumber of a NumberText");
  Require(back && NumberText(*back) == text, "a NumberText does not read back", text);
}

// The largest singles print as 1.701412E+38, which lies beyond the largest
// single: read back, that text cannot become a single again.
bool AboveTheLargestSingle(std::string_view text) { return text.substr(1) == "1.701412E+38"; }

// A power of ten in a single's text ("1E+28", " .0001") may read back as the
// single just below it, which prints with one digit more ("9.999999E+27"): a
// single's spacing there is wider than half a unit of the seventh digit below
// the power.  Everywhere else the text reads back as a single that prints the same.
bool PowerOfTen(std::string_view text) {
  std::string digits;
  for (char c : text.substr(0, text.find_first_of("DE"))) {
    if (c >= '1' && c <= '9') digits += c;
  }
  return digits == "1";
}

Single SingleReadBack(Double back) { return ToSingle(back); }

void RequireReadsBack(Single value) {
  const std::string text = NumberText(value);
  if (AboveTheLargestSingle(text)) return;
  const auto back = Raising([&] { return ToSingle(ReadNumber(text)); }, {}, "a single's NumberText read back");
  Require(back && (NumberText(*back) == text || PowerOfTen(text)), "a single's NumberText does not read back",
          text);
}

template <typename Number>
void CheckNumberText(Number value, int digits, char letter) {
  const std::string text = NumberText(value);
  if (value.IsZero()) {
    Require(text == " 0", "zero is not \" 0\"", text);
  } else {
    RequireTextLayout(text, value.Negative(), digits, letter);
  }
  RequireReadsBack(value);
}

// ---- FormatNumber ---------------------------------------------------------------

// What FormatNumber wrote, as ReadNumber can read it: no "%", no separators.
std::string Readable(std::string_view formatted) {
  std::string text;
  for (char c : formatted) {
    if (c != '%' && c != ',') text += c;
  }
  return text;
}

std::string PrintedAs(Double value) { return NumberText(value); }
std::string PrintedAs(Single value) { return NumberText(value); }
Double AsReadBack(Double value) { return value; }

// FormatNumber with the format of the value's own text (`text`).
template <typename Number, typename Back>
void CheckOwnFormat(std::string_view text, Number value, Back read_back) {
  constexpr bool kSingle = std::is_same_v<Number, Single>;
  const std::string format = ChooseDisplayFormat(text);
  const auto formatted = Raising([&] { return FormatNumber(format, value); }, {}, "FormatNumber, own format");
  Require(formatted.has_value(), "FormatNumber raised for the value's own format", format);
  if ((*formatted)[0] == '%') {
    Require(value.Negative() && format == "#.^^^^", "a \"%\" for the value's own format", *formatted);
  } else {
    Require(formatted->size() == format.size(), "not the field's length", *formatted);
  }
  const auto back = Raising([&] { return read_back(ReadNumber(Readable(*formatted))); }, {}, "formatted read back");
  Require(back && (PrintedAs(*back) == PrintedAs(value) || (kSingle && PowerOfTen(PrintedAs(value)))),
          "the formatted value does not read back", *formatted);
}

// A text the program lays out as typed (an entry line, a conversion text): the
// field holds it without "%" and reads back as exactly its value.
void CheckTypedText(std::string_view typed) {
  const Double value = ReadNumber(typed);
  const std::string format = ChooseDisplayFormat(typed);
  const auto formatted = Raising([&] { return FormatNumber(format, value); }, {}, "FormatNumber, typed text");
  Require(formatted.has_value(), "FormatNumber raised for a typed text", typed);
  Require(formatted->size() == format.size() && (*formatted)[0] != '%', "a typed text does not fit its field",
          *formatted);
  Require(ReadNumber(Readable(*formatted)) == value, "a typed text does not read back", *formatted);
}

// ---- conversions from the bits ------------------------------------------------------

// Nearest, halves away from zero, from the significand and exponent.
std::optional<std::int16_t> ExpectedInt16(Double value) {
  if (value.IsZero()) return 0;
  if (value.Exponent() >= 0) return std::nullopt;  // at least 2^55
  const int shift = -value.Exponent();
  std::int64_t magnitude = 0;
  if (shift <= 56) {
    magnitude = static_cast<std::int64_t>(value.Significand() >> shift) +
                static_cast<std::int64_t>((value.Significand() >> (shift - 1)) & 1);
  }
  const std::int64_t result = value.Negative() ? -magnitude : magnitude;
  if (result < -32768 || result > 32767) return std::nullopt;
  return static_cast<std::int16_t>(result);
}

void CheckToInt16(Double value) {
  const auto got = Raising([&] { return ToInt16(value); }, {kOutOfRange}, "ToInt16");
  Require(got == ExpectedInt16(value), "ToInt16 rounds wrongly", NumberText(value));
}

// Nearest single, ties to even, from the 56-bit significand; nothing when
// it rounds beyond the largest single.
std::optional<Single> ExpectedSingle(Double value) {
  if (value.IsZero()) return Single();
  std::uint64_t kept = value.Significand() >> 32;
  const std::uint64_t rest = value.Significand() & 0xFFFFFFFFu, half = std::uint64_t{1} << 31;
  int exponent = value.Exponent() + 32;
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (kept >> 24) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent > 127 - 24) return std::nullopt;
  return Single::FromParts(value.Negative(), kept, exponent);  // exact: 24 bits in range
}

bool SameBits(std::optional<Single> a, std::optional<Single> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->Negative() == b->Negative() && a->Significand() == b->Significand() && a->Exponent() == b->Exponent();
}

// Everything a value must satisfy, as a Double and as the Single it becomes.
void CheckValue(Double value) {
  RequireValid(value);
  CheckNumberText(value, 16, 'D');
  CheckOwnFormat(NumberText(value), value, AsReadBack);
  CheckOwnFormat(SignlessText(value), value, AsReadBack);
  CheckToInt16(value);
  const auto single = Raising([&] { return ToSingle(value); }, {kOutOfRange}, "ToSingle");
  Require(SameBits(single, ExpectedSingle(value)), "ToSingle rounds wrongly", NumberText(value));
  if (!single) return;
  RequireValid(*single);
  Require(ToDouble(*single) == value || value.Significand() % (std::uint64_t{1} << 32) != 0,
          "ToDouble(ToSingle) changed a value a single holds", NumberText(value));
  CheckNumberText(*single, 7, 'E');
  if (!AboveTheLargestSingle(NumberText(*single))) CheckOwnFormat(NumberText(*single), *single, SingleReadBack);
}

std::optional<Double> DoubleFrom(Input& in) {
  const std::uint8_t head = in.Byte();
  const std::uint64_t significand = in.Bits(8) >> (head & 63);  // short significands too
  const int exponent = static_cast<std::int8_t>(in.Byte()) * 2 - (head >> 6 & 1);
  return Raising([&] { return Double::FromParts(head >> 7, significand, exponent); }, {kOutOfRange},
                 "FromParts");
}

// ---- the modes ---------------------------------------------------------------------

std::string WithoutBlanksUpperCase(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

void ReadAnyText(Input& in) {
  const std::string_view text = in.Rest();
  const auto value = Raising([&] { return ReadNumber(text); }, {kOutOfRange}, "ReadNumber");
  const auto plain = Raising([&] { return ReadNumber(WithoutBlanksUpperCase(text)); }, {kOutOfRange}, "ReadNumber");
  Require(value.has_value() == plain.has_value() && (!value || *value == *plain),
          "blanks or letter case change what ReadNumber reads", text);
  if (value) CheckValue(*value);
}

void BuildFromBits(Input& in) {
  if (const auto value = DoubleFrom(in)) CheckValue(*value);
}

// An entry line of the calculator (digits, at most one point, 1 to 16
// characters) and a text of the conversion screen (digits after an optional
// "-", "- " or " ", at most 7 characters in all).
void LayOutTypedTexts(Input& in) {
  std::string entry;
  for (const char c : in.Rest()) {
    if (entry.size() == 16) break;
    const int pick = static_cast<std::uint8_t>(c) % 11;
    if (pick == 10 && entry.find('.') != std::string::npos) continue;
    entry += pick == 10 ? '.' : static_cast<char>('0' + pick);
  }
  if (entry.empty()) return;
  CheckTypedText(entry);
  static constexpr std::string_view kLeads[] = {"", "-", "- ", " "};
  std::string conversion(kLeads[static_cast<unsigned char>(entry[0]) % 4]);
  for (char c : entry) {
    if (c != '.' && conversion.size() < 7) conversion += c;
  }
  if (conversion.find_first_of("0123456789") != std::string::npos) CheckTypedText(conversion);
}

// Any format text, and formats of every shape, on a value: only code 5, and
// only for a field of 25 or more characters or a format without "#".
void FormatAnyWay(Input& in) {
  const std::uint8_t shape = in.Byte();
  const std::uint8_t before = in.Byte() % 30, after = in.Byte() % 30;
  const auto value = DoubleFrom(in);
  if (!value) return;
  std::string format;
  if (shape & 1) {
    format = std::string(in.Rest().substr(0, 40));
  } else {
    format = std::string(before, '#');
    if (shape & 2) format += ',';
    format += '.';
    format += std::string(after, '#');
    if (shape & 4) format += "^^^^";
  }
  const auto formatted = Raising([&] { return FormatNumber(format, *value); }, {kIllegalOperation}, "FormatNumber");
  const auto single = Raising([&] { return ToSingle(*value); }, {kOutOfRange}, "ToSingle");
  if (single) Raising([&] { return FormatNumber(format, *single); }, {kIllegalOperation}, "FormatNumber");
  if (shape & 1) return;
  const std::size_t field = before + ((shape & 2) ? 1 : 0) + 1 + after;
  const bool refused = field >= 25 || (before == 0 && after == 0);
  Require(formatted.has_value() != refused, "FormatNumber refuses a good format or takes a bad one", format);
  if (formatted && (*formatted)[0] != '%') {
    Require(formatted->size() == format.size(), "not the field's length", *formatted);
  }
}

// The four operations, the root and the power on two values.
void Calculate(Input& in) {
  const auto a = DoubleFrom(in), b = DoubleFrom(in);
  if (!a || !b) return;
  const Double one = Double::FromInteger(1), zero;
  const auto sum = Raising([&] { return *a + *b; }, {kOutOfRange}, "+");
  const auto difference = Raising([&] { return *a - *b; }, {kOutOfRange}, "-");
  const auto product = Raising([&] { return *a * *b; }, {kOutOfRange}, "*");
  const auto quotient = Raising([&] { return *a / *b; }, {kOutOfRange, kDivisionByZero}, "/");
  for (const auto& result : {sum, difference, product, quotient}) {
    if (result) CheckValue(*result);
  }
  Require(sum == Raising([&] { return *b + *a; }, {kOutOfRange}, "+"), "a + b is not b + a");
  Require(product == Raising([&] { return *b * *a; }, {kOutOfRange}, "*"), "a * b is not b * a");
  const auto reverse = Raising([&] { return *b - *a; }, {kOutOfRange}, "-");
  Require(difference.has_value() == reverse.has_value() && (!difference || *difference == -*reverse),
          "a - b is not -(b - a)");
  Require(*a + zero == *a && *a * one == *a && *a / one == *a && (*a - *a).IsZero(), "an identity fails");
  if (b->IsZero()) {
    try {
      static_cast<void>(*a / *b);
      Require(false, "a division by zero returned");
    } catch (const RaisedError& error) {
      Require(error.code == kDivisionByZero, "a division by zero raised another code");
    }
  }
  const auto root = Raising([&] { return SquareRoot(*a); }, {kIllegalOperation}, "SquareRoot");
  Require(root.has_value() != (a->Negative()), "SquareRoot refuses a good value or takes a negative one");
  if (root) {
    CheckValue(*root);
    Require(!root->Negative(), "a negative square root");
  }
  // The root of a square is the value itself (correctly rounded, binary).
  if (product && b == a && !product->IsZero()) {
    Require(SquareRoot(*product) == Abs(*a), "the root of a square is not the value", NumberText(*a));
  }
  const auto power = Raising([&] { return Power(*a, *b); }, {kIllegalOperation, kOutOfRange, kDivisionByZero},
                             "Power");
  if (power) CheckValue(*power);
  const auto first = Raising([&] { return Power(*a, one); }, {kOutOfRange}, "Power");
  Require(first == a, "a to the power 1 is not a", NumberText(*a));
  Require(Power(*a, zero) == one, "a to the power 0 is not 1", NumberText(*a));
}

// Whole numbers around the 16-bit range: their texts, ToInt16 and the digits
// of their 16-bit patterns.
void ConvertIntegers(Input& in) {
  const auto small = static_cast<std::int16_t>(in.Bits(2));
  const std::string text = NumberText(small);
  Require(text == (small < 0 ? "-" : " ") + std::to_string(small < 0 ? -static_cast<int>(small) : small),
          "the text of a 16-bit integer", text);
  Require(ReadNumber(text) == ToDouble(small) && ToDouble(small) == Double::FromInteger(small),
          "a 16-bit integer does not read back", text);
  Require(ToInt16(ToDouble(small)) == small, "ToInt16 of a 16-bit integer", text);

  const std::int64_t whole = static_cast<std::int64_t>(in.Bits(3) % 131072) - 40000;  // -40000 to 91071
  const Single single = ToSingle(Double::FromInteger(whole));
  const auto hex = Raising([&] { return ToHexDigits(single); }, {kOutOfRange}, "ToHexDigits");
  const auto octal = Raising([&] { return ToOctalDigits(single); }, {kOutOfRange}, "ToOctalDigits");
  const bool in_range = whole >= -32768 && whole <= 65535;
  Require(hex.has_value() == in_range && octal.has_value() == in_range, "the 16-bit range of the digits");
  if (!in_range) return;
  char expected_hex[8], expected_octal[8];
  std::snprintf(expected_hex, sizeof expected_hex, "%X", static_cast<unsigned>(whole) & 0xFFFFu);
  std::snprintf(expected_octal, sizeof expected_octal, "%o", static_cast<unsigned>(whole) & 0xFFFFu);
  Require(*hex == expected_hex && *octal == expected_octal, "the digits of a 16-bit pattern", *hex);
}

}  // namespace
}  // namespace tallywick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallywick;
  if (size == 0) return 0;
  Input in(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: ReadAnyText(in); break;
    case 1: BuildFromBits(in); break;
    case 2: LayOutTypedTexts(in); break;
    case 3: FormatAnyWay(in); break;
    case 4: Calculate(in); break;
    default: ConvertIntegers(in); break;
  }
  return 0;
}
