// A seeded differential test of numtext against an independent exact
// reference written on GMP's rationals (mpq_class).
//
// The reference follows the rules of the number type directly on exact
// rationals: "the nearest 56-bit value, ties to even, then the range rule" is
// found by scaling the rational into [2^55, 2^56) and comparing the fraction
// with 1/2; "N significant digits, halves away from zero" is floor(x * 10^s +
// 1/2) with 10^E <= x < 10^(E+1) found by comparison.  It shares no code with
// numtext (no 128-bit tricks, no estimates, no big-integer helper of its own).
//
// Every group draws from one seeded generator, so a failure repeats; each
// reports its first mismatches and counts them, and the expected count is 0.

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "screen_common/display_format.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

// ---- The reference ---------------------------------------------------------

mpz_class PowerOf(unsigned long base, unsigned long exponent) {
  mpz_class result;
  mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
  return result;
}

// x * 2^shift for any sign of shift.
mpq_class Times2(const mpq_class& x, long shift) {
  mpq_class result;
  if (shift >= 0) {
    mpq_mul_2exp(result.get_mpq_t(), x.get_mpq_t(), static_cast<unsigned long>(shift));
  } else {
    mpq_div_2exp(result.get_mpq_t(), x.get_mpq_t(), static_cast<unsigned long>(-shift));
  }
  return result;
}

mpq_class Times10(const mpq_class& x, long power) {
  if (power >= 0) return x * mpq_class(PowerOf(10, power));
  return x / mpq_class(PowerOf(10, -power));
}

mpz_class Floor(const mpq_class& x) {
  mpz_class result;
  mpz_fdiv_q(result.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
  return result;
}

template <typename Number>
mpq_class Exact(Number value) {
  if (value.IsZero()) return 0;
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  const mpz_class significand(static_cast<unsigned long>(value.Significand()));
  const mpq_class magnitude = Times2(mpq_class(significand), value.Exponent());
  return value.Negative() ? mpq_class(-magnitude) : magnitude;
}

struct Parts {
  bool negative = false;
  std::uint64_t significand = 0;  // 0: zero
  int exponent = 0;
};

// The nearest value with `bits` significant bits, ties to even; nullopt when
// the rounded magnitude is above (1 - 2^-bits) * 2^127; zero below 2^-128.
std::optional<Parts> ReferenceRound(const mpq_class& x, int bits) {
  if (x == 0) return Parts{};
  const bool negative = x < 0;
  const mpq_class magnitude = abs(x);
  // Find e with 2^(bits-1) <= magnitude / 2^e < 2^bits.
  long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2)) - bits;
  const mpq_class low(mpz_class(1) << (bits - 1)), high(mpz_class(1) << bits);
  mpq_class scaled = Times2(magnitude, -e);
  while (scaled >= high) {
    ++e;
    scaled = Times2(magnitude, -e);
  }
  while (scaled < low) {
    --e;
    scaled = Times2(magnitude, -e);
  }
  mpz_class n = Floor(scaled);
  const mpq_class fraction = scaled - mpq_class(n);
  const int against_half = cmp(fraction, mpq_class(1, 2));
  if (against_half > 0 || (against_half == 0 && mpz_odd_p(n.get_mpz_t()))) n += 1;
  if (n == (mpz_class(1) << bits)) {
    n = mpz_class(1) << (bits - 1);
    ++e;
  }
  if (e > 127 - bits) return std::nullopt;
  if (e < -127 - bits) return Parts{};
  return Parts{negative, n.get_ui(), static_cast<int>(e)};
}

template <typename Number>
bool Same(Number value, const Parts& parts) {
  if (parts.significand == 0) return value.IsZero() && !value.Negative();
  return value.Negative() == parts.negative && value.Significand() == parts.significand &&
         value.Exponent() == parts.exponent;
}

// floor(log10(x)) for x > 0, by comparison with powers of ten.
long DecimalExponent(const mpq_class& x) {
  long e = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 10));
  while (Times10(mpq_class(1), e) > x) --e;
  while (Times10(mpq_class(1), e + 1) <= x) ++e;
  return e;
}

// x > 0 rounded to `count` significant digits, halves up: the digit text and
// E, with the rounded value = 0.digits * 10^(E + 1).
std::pair<std::string, long> SignificantDigits(const mpq_class& x, int count) {
  long e = DecimalExponent(x);
  mpz_class d = Floor(Times10(x, count - 1 - e) + mpq_class(1, 2));
  if (d == PowerOf(10, count)) {
    d = PowerOf(10, count - 1);
    ++e;
  }
  return {d.get_str(), e};
}

std::string TwoDigitPower(long power) {
  std::string text = power < 0 ? "-" : "+";
  const long magnitude = power < 0 ? -power : power;
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

std::string ReferenceNumberText(const mpq_class& x, int max_digits, char letter) {
  if (x == 0) return " 0";
  std::string text = x < 0 ? "-" : " ";
  auto [digits, e] = SignificantDigits(abs(x), max_digits);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const long k = static_cast<long>(digits.size());
  const long point = e + 1;  // 0.d1...dk * 10^point
  if (point <= max_digits && k - point <= max_digits) {
    if (point <= 0) return text + "." + std::string(-point, '0') + digits;
    if (point >= k) return text + digits + std::string(point - k, '0');
    return text + digits.substr(0, point) + "." + digits.substr(point);
  }
  text += digits.substr(0, 1);
  if (k > 1) text += "." + digits.substr(1);
  return text + letter + TwoDigitPower(point - 1);
}

struct Shape {
  int before;       // n
  int after;        // m
  bool separators;  // a "," before the point
  bool exponent;
};

Shape ShapeOf(const std::string& format) {
  Shape shape{0, 0, false, false};
  const std::size_t point = format.find('.');
  for (std::size_t i = 0; i < point; ++i) {
    ++shape.before;
    shape.separators |= format[i] == ',';
  }
  shape.exponent = format.size() >= 4 && format.compare(format.size() - 4, 4, "^^^^") == 0;
  shape.after = static_cast<int>(format.size() - point - 1) - (shape.exponent ? 4 : 0);
  return shape;
}

std::string WithSeparators(const std::string& digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string Place(int before, bool negative, std::string integer, const std::string& fraction) {
  const int needed = static_cast<int>(integer.size()) + (negative ? 1 : 0);
  std::string prefix;
  if (needed <= before) {
    int spare = before - needed;
    if (integer.empty() && spare > 0) {
      integer = "0";
      --spare;
    }
    prefix = std::string(spare, ' ');
  } else {
    prefix = "%";
  }
  return prefix + (negative ? "-" : "") + integer + "." + fraction;
}

std::string ReferenceExponentForm(const Shape& shape, const mpq_class& x, char letter) {
  int k = shape.before - 1;
  if (k < 0) k = 0;
  if (k + shape.after == 0) k = 1;
  const int count = k + shape.after;
  std::string digits(count, '0');
  long power = 0;
  if (x != 0) {
    auto [rounded, e] = SignificantDigits(abs(x), count);
    digits = rounded;
    power = e + 1 - k;
  }
  return Place(shape.before, x < 0, digits.substr(0, k), digits.substr(k)) + letter + TwoDigitPower(power);
}

std::string ReferenceFormatNumber(const std::string& format, const mpq_class& x, char letter) {
  const Shape shape = ShapeOf(format);
  if (shape.exponent) return ReferenceExponentForm(shape, x, letter);
  const mpz_class rounded = Floor(Times10(abs(x), shape.after) + mpq_class(1, 2));
  const mpz_class unit = PowerOf(10, shape.after);
  const mpz_class whole = rounded / unit;
  std::string fraction;
  if (shape.after > 0) {
    fraction = mpz_class(rounded % unit).get_str();
    fraction = std::string(shape.after - fraction.size(), '0') + fraction;
  }
  std::string integer = whole == 0 ? "" : whole.get_str();
  if (shape.separators) integer = WithSeparators(integer);
  const int needed = static_cast<int>(integer.size()) + (x < 0 ? 1 : 0);
  if (needed - shape.before >= 5) return "%" + ReferenceExponentForm(shape, x, letter);
  return Place(shape.before, x < 0, integer, fraction);
}

// ---- Drawing values --------------------------------------------------------

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : generator_(seed) {}

  std::uint64_t Bits(int count) { return count == 0 ? 0 : generator_() >> (64 - count); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }
  bool Coin() { return (generator_() & 1) != 0; }

  std::uint64_t Significand() { return (std::uint64_t{1} << 55) | Bits(55); }
  int Exponent() { return Between(-183, 71); }
  Double AnyDouble() { return Double::FromParts(Coin(), Significand(), Exponent()); }
  Double DoubleNear(int exponent) {
    const int clamped = exponent < -183 ? -183 : (exponent > 71 ? 71 : exponent);
    return Double::FromParts(Coin(), Significand(), clamped);
  }
  // Values a calculator meets more often: magnitudes 10^-8 to 10^12.
  Double ModerateDouble() { return Double::FromParts(Coin(), Significand(), Between(-82, -15)); }

 private:
  std::mt19937_64 generator_;
};

// Counts mismatches and keeps the first few messages.
class Tally {
 public:
  ~Tally() { std::printf("[  cases   ] %d checked, %d mismatches\n", cases_, mismatches_); }
  void Check(bool ok, const std::string& what) {
    ++cases_;
    if (ok) return;
    ++mismatches_;
    if (mismatches_ <= 10) ADD_FAILURE() << what;
  }
  int mismatches() const { return mismatches_; }
  int cases() const { return cases_; }

 private:
  int cases_ = 0;
  int mismatches_ = 0;
};

std::string Describe(Double value) {
  return (value.Negative() ? "-" : "+") + std::to_string(value.Significand()) + "*2^" +
         std::to_string(value.Exponent());
}

Double Identity(Double value) { return value; }
Double Identity(Single value) { return ToDouble(value); }

// The result of `operation` against the reference rounding of `exact`.
template <typename Operation>
void CheckRounded(Tally& tally, const mpq_class& exact, int bits, int site, Operation operation,
                  const std::string& what) {
  const std::optional<Parts> expected = ReferenceRound(exact, bits);
  try {
    const auto result = operation();
    tally.Check(expected.has_value() && Same(result, *expected), what + " gave " + Describe(Identity(result)));
  } catch (const RaisedError& error) {
    tally.Check(!expected.has_value() && error.code == kOutOfRange && error.location == site,
                what + " raised " + std::to_string(error.code));
  }
}

// ---- Arithmetic ------------------------------------------------------------

TEST(DifferentialTest, ArithmeticOverTheWholeRange) {
  Draw draw(20240601);
  Tally tally;
  for (int i = 0; i < 60000; ++i) {
    const Double a = draw.AnyDouble();
    // Operands close in size (the interesting alignments) or anywhere.
    const Double b = i % 3 == 0 ? draw.AnyDouble() : draw.DoubleNear(a.Exponent() + draw.Between(-70, 70));
    const mpq_class x = Exact(a), y = Exact(b);
    const std::string operands = Describe(a) + " , " + Describe(b);
    CheckRounded(tally, x + y, 56, kSiteAdd, [&] { return a + b; }, "add " + operands);
    CheckRounded(tally, x - y, 56, kSiteSubtract, [&] { return a - b; }, "subtract " + operands);
    CheckRounded(tally, x * y, 56, kSiteMultiply, [&] { return a * b; }, "multiply " + operands);
    CheckRounded(tally, x / y, 56, kSiteDivide, [&] { return a / b; }, "divide " + operands);
    tally.Check((a < b) == (x < y) && (a == b) == (x == y) && (a >= b) == (x >= y), "compare " + operands);
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

TEST(DifferentialTest, ArithmeticOnAndNextToRoundingHalves) {
  Draw draw(777);
  Tally tally;
  const std::uint64_t top = std::uint64_t{1} << 55;
  for (int i = 0; i < 40000; ++i) {
    // Sums: an addend near half a unit in the last place of the other operand,
    // often exactly half (significand 2^55) or a neighbour of it.
    const Double a = draw.DoubleNear(draw.Between(-120, 10));
    const int offset = draw.Between(-2, 9);
    // The addend: exactly a power of two (a half, a quarter... of a unit), a
    // neighbour of one, or anything.
    std::uint64_t small = draw.Significand();
    if (draw.Between(0, 2) == 0) small = top + draw.Bits(2);
    if (draw.Between(0, 3) == 0) small = top;
    const Double b = Double::FromParts(draw.Coin(), small, a.Exponent() - 56 + 1 - offset);
    CheckRounded(tally, Exact(a) + Exact(b), 56, kSiteAdd, [&] { return a + b; },
                 "add near half " + Describe(a) + " , " + Describe(b));
    CheckRounded(tally, Exact(a) - Exact(b), 56, kSiteSubtract, [&] { return a - b; },
                 "subtract near half " + Describe(a) + " , " + Describe(b));
    // Products whose low bits sit on or next to the half: (2^55 + s)(2^55 + t)
    // with s * t near 2^54 or 2^55.
    const std::uint64_t s = (std::uint64_t{1} << draw.Between(20, 30)) + draw.Bits(3) - 3;
    const std::uint64_t t = ((std::uint64_t{1} << 54) << draw.Between(0, 1)) / s + draw.Between(-1, 1);
    const Double c = Double::FromParts(draw.Coin(), top + s, draw.Between(-100, 0));
    const Double d = Double::FromParts(draw.Coin(), top + t, draw.Between(-100, 0));
    CheckRounded(tally, Exact(c) * Exact(d), 56, kSiteMultiply, [&] { return c * d; },
                 "multiply near half " + Describe(c) + " , " + Describe(d));
    // Quotients of nearby values, and by near powers of two.
    const Double e = Double::FromParts(draw.Coin(), top + draw.Bits(8), draw.Between(-100, 0));
    CheckRounded(tally, Exact(c) / Exact(e), 56, kSiteDivide, [&] { return c / e; },
                 "divide near " + Describe(c) + " , " + Describe(e));
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

TEST(DifferentialTest, RangeEdges) {
  Draw draw(4242);
  Tally tally;
  const std::uint64_t all = (std::uint64_t{1} << 56) - 1;
  for (int i = 0; i < 20000; ++i) {
    // Operands whose results straddle the largest and the smallest magnitude.
    const Double big = Double::FromParts(draw.Coin(), all - draw.Bits(draw.Between(0, 20)), 71 - draw.Between(0, 2));
    const Double near_big = Double::FromParts(draw.Coin(), draw.Significand(), 71 - draw.Between(0, 60));
    CheckRounded(tally, Exact(big) + Exact(near_big), 56, kSiteAdd, [&] { return big + near_big; },
                 "edge add " + Describe(big) + " , " + Describe(near_big));
    // f * g near 2^127: the exponents add up to about 127 - 111.
    const Double f = Double::FromParts(false, draw.Significand(), draw.Between(-50, 20));
    const Double g = Double::FromParts(draw.Coin(), draw.Significand(), 16 - f.Exponent() + draw.Between(-1, 1));
    CheckRounded(tally, Exact(f) * Exact(g), 56, kSiteMultiply, [&] { return f * g; },
                 "edge multiply " + Describe(f) + " , " + Describe(g));
    const Double tiny = Double::FromParts(draw.Coin(), draw.Significand(), -183 + draw.Between(0, 3));
    const Double h = Double::FromParts(false, draw.Significand(), -55 + draw.Between(-1, 2));
    CheckRounded(tally, Exact(tiny) * Exact(h), 56, kSiteMultiply, [&] { return tiny * h; },
                 "edge small multiply " + Describe(tiny) + " , " + Describe(h));
    CheckRounded(tally, Exact(tiny) / Exact(h), 56, kSiteDivide, [&] { return tiny / h; },
                 "edge small divide " + Describe(tiny) + " , " + Describe(h));
    CheckRounded(tally, Exact(big) / Exact(h), 56, kSiteDivide, [&] { return big / h; },
                 "edge big divide " + Describe(big) + " , " + Describe(h));
    // FromParts with wide significands and ToSingle near the single's limits.
    const std::uint64_t wide = draw.Bits(64) | 1;
    const int exponent = draw.Between(-250, 80);
    CheckRounded(tally, Times2(mpq_class(mpz_class(std::to_string(wide), 10)), exponent), 56, kSiteFromParts,
                 [&] { return Double::FromParts(false, wide, exponent); }, "FromParts " + std::to_string(wide));
    CheckRounded(tally, Exact(big), 24, kSiteToSingle, [&] { return ToSingle(big); }, "ToSingle " + Describe(big));
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

TEST(DifferentialTest, ToSingleAndToInt16) {
  Draw draw(99);
  Tally tally;
  for (int i = 0; i < 30000; ++i) {
    // Doubles whose low 32 bits sit on or next to the single's half.
    std::uint64_t significand = draw.Significand();
    if (draw.Coin()) significand = (significand & ~std::uint64_t{0xFFFFFFFF}) | (std::uint64_t{1} << 31);
    significand += draw.Between(-2, 2);
    const Double value = Double::FromParts(draw.Coin(), significand, draw.Exponent());
    CheckRounded(tally, Exact(value), 24, kSiteToSingle, [&] { return ToSingle(value); }, "ToSingle " + Describe(value));
    // ToInt16: halves away from zero, the range -32768 to 32767.
    const Double whole_ish = Double::FromParts(draw.Coin(), draw.Significand(), draw.Between(-58, -39));
    const mpq_class exact = Exact(whole_ish);
    const mpz_class rounded = Floor(abs(exact) + mpq_class(1, 2)) * (exact < 0 ? -1 : 1);
    const bool fits = rounded >= -32768 && rounded <= 32767;
    try {
      const int result = ToInt16(whole_ish);
      tally.Check(fits && rounded == result, "ToInt16 " + Describe(whole_ish));
    } catch (const RaisedError& error) {
      tally.Check(!fits && error.code == kOutOfRange, "ToInt16 raised " + Describe(whole_ish));
    }
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

// ---- ReadNumber ------------------------------------------------------------

// The exact decimal expansion of a dyadic rational m / 2^j (j >= 0).
std::string DecimalExpansion(const mpq_class& x) {
  const unsigned long j = mpz_scan1(x.get_den_mpz_t(), 0);  // the denominator is 2^j
  const mpz_class scaled = x.get_num() * PowerOf(5, j);     // x * 10^j
  std::string digits = mpz_class(abs(scaled)).get_str();
  if (digits.size() <= j) digits = std::string(j - digits.size() + 1, '0') + digits;
  std::string text = (x < 0 ? "-" : "") + digits.substr(0, digits.size() - j);
  if (j > 0) text += "." + digits.substr(digits.size() - j);
  return text;
}

// The exact value of a plain decimal text ("-12.5", "0.001").
mpq_class ValueOf(const std::string& text) {
  std::string digits;
  long places = 0;
  bool point = false, negative = false;
  for (const char c : text) {
    if (c == '-') negative = true;
    if (c == '.') point = true;
    if (c >= '0' && c <= '9') {
      digits += c;
      if (point) ++places;
    }
  }
  if (digits.empty()) return 0;
  const mpq_class value = Times10(mpq_class(mpz_class(digits, 10)), -places);
  return negative ? mpq_class(-value) : value;
}

void CheckRead(Tally& tally, const std::string& text, const mpq_class& exact) {
  CheckRounded(tally, exact, 56, kSiteReadNumber, [&] { return ReadNumber(text); }, "ReadNumber \"" + text + "\"");
}

TEST(DifferentialTest, ReadNumberNextToMidpoints) {
  Draw draw(31337);
  Tally tally;
  for (int i = 0; i < 25000; ++i) {
    // The midpoint between a value and its successor, written out exactly, then
    // cut short, nudged up or down in its last digit, or extended.
    const Double below = i % 2 == 0 ? draw.AnyDouble() : draw.ModerateDouble();
    const mpq_class midpoint = Exact(Abs(below)) + Times2(mpq_class(1), below.Exponent() - 1);
    const std::string exact_text = DecimalExpansion(midpoint);
    CheckRead(tally, exact_text, midpoint);
    const std::size_t point = exact_text.find('.');
    if (point == std::string::npos) {  // a whole midpoint: a little above, and one below
      const std::string above = exact_text + ".0000000000000000000000001";
      CheckRead(tally, above, ValueOf(above));
      CheckRead(tally, DecimalExpansion(midpoint - 1), midpoint - 1);
    } else {
      const std::string above = exact_text + "000000000000000000001";
      CheckRead(tally, above, ValueOf(above));
    }
    if (point != std::string::npos && exact_text.size() > point + 2) {
      // Cut after a random number of digits: just below the midpoint.
      const std::size_t cut = draw.Between(static_cast<int>(point) + 1, static_cast<int>(exact_text.size()) - 1);
      const std::string shorter = exact_text.substr(0, cut);
      CheckRead(tally, shorter, ValueOf(shorter));
      // The same with its last digit raised: just above (or far above).
      std::string raised = shorter;
      int at = static_cast<int>(raised.size()) - 1;
      while (at >= 0 && (raised[at] == '9' || raised[at] == '.')) {
        if (raised[at] == '9') raised[at] = '0';
        --at;
      }
      if (at >= 0) {
        ++raised[at];
        CheckRead(tally, raised, ValueOf(raised));
      }
      // The midpoint minus one unit in its last place: just below.
      std::string lowered = exact_text;
      at = static_cast<int>(lowered.size()) - 1;
      while (at >= 0 && (lowered[at] == '0' || lowered[at] == '.')) {
        if (lowered[at] == '0') lowered[at] = '9';
        --at;
      }
      if (at >= 0 && lowered[at] != '-') {
        --lowered[at];
        CheckRead(tally, lowered, ValueOf(lowered));
      }
    }
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

TEST(DifferentialTest, ReadNumberOfShortTexts) {
  Draw draw(2718);
  Tally tally;
  for (int i = 0; i < 30000; ++i) {
    // 1 to 20 digits, a point somewhere, an exponent over and beyond the range,
    // blanks and lower-case letters here and there.
    const int count = draw.Between(1, 20);
    std::string digits;
    for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + draw.Between(0, 9));
    const int point = draw.Between(0, count);
    const int power = draw.Between(-62, 45);
    const bool negative = draw.Coin();
    std::string text = negative ? "-" : (draw.Between(0, 4) == 0 ? "+" : "");
    text += digits.substr(0, point) + "." + digits.substr(point);
    if (draw.Between(0, 3) == 0) text.insert(draw.Between(0, static_cast<int>(text.size())), " ");
    text += std::string(draw.Coin() ? "e" : "D") + std::to_string(power);
    mpq_class exact = Times10(mpq_class(mpz_class(digits, 10)), power - (count - point));
    if (negative) exact = -exact;
    CheckRead(tally, text, exact);
    // The shortest texts of the values themselves, read back: NumberText has
    // 16 digits, so they read back to a value within half a unit of the text.
    const Double value = draw.AnyDouble();
    const std::string shown = NumberText(value);
    std::string plain = shown;
    for (char& c : plain) {
      if (c == 'D') c = 'E';
    }
    const std::size_t letter = plain.find('E');
    const mpq_class shown_value = letter == std::string::npos
                                      ? ValueOf(plain)
                                      : Times10(ValueOf(plain.substr(0, letter)), std::stol(plain.substr(letter + 1)));
    CheckRead(tally, shown, shown_value);
  }
  // The limits: the largest value's texts, 2^-128 and half of it.
  const mpq_class largest = Times2(mpq_class(mpz_class(1) << 56) - 1, 71);
  CheckRead(tally, "1.7014118346046923E38", ValueOf("1.7014118346046923") * mpq_class(PowerOf(10, 38)));
  CheckRead(tally, DecimalExpansion(largest), largest);
  CheckRead(tally, DecimalExpansion(largest + Times2(mpq_class(1), 70)), largest + Times2(mpq_class(1), 70));
  CheckRead(tally, DecimalExpansion(Times2(mpq_class(1), -128)), Times2(mpq_class(1), -128));
  CheckRead(tally, DecimalExpansion(Times2(mpq_class(1), -129)), Times2(mpq_class(1), -129));
  const mpq_class just_below = Times2(mpq_class(mpz_class(1) << 57) - 1, -185);
  CheckRead(tally, DecimalExpansion(just_below), just_below);
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

// ---- NumberText and FormatNumber -------------------------------------------

// A double (or single) near the decimal half d1...dN5 * 10^x: the nearest one
// and its neighbours.
template <typename Number>
Number NearDecimalHalf(Draw& draw, int digits, int bits) {
  std::string text = std::to_string(draw.Between(1, 9));
  for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + draw.Between(0, 9));
  text += '5';
  const mpq_class half = Times10(mpq_class(mpz_class(text, 10)), draw.Between(-38 - digits, 37 - digits));
  std::optional<Parts> nearest = ReferenceRound(half, bits);
  if (!nearest || nearest->significand == 0) return Number();
  std::uint64_t significand = nearest->significand + draw.Between(-2, 2);
  return Number::FromParts(draw.Coin(), significand, nearest->exponent);
}

TEST(DifferentialTest, NumberTextNextToDecimalHalves) {
  Draw draw(1618);
  Tally tally;
  for (int i = 0; i < 25000; ++i) {
    const Double near_16 = NearDecimalHalf<Double>(draw, 16, 56);
    tally.Check(NumberText(near_16) == ReferenceNumberText(Exact(near_16), 16, 'D'),
                "NumberText " + Describe(near_16) + ": " + NumberText(near_16));
    const Double any = draw.AnyDouble();
    tally.Check(NumberText(any) == ReferenceNumberText(Exact(any), 16, 'D'), "NumberText " + Describe(any));
    const Double moderate = draw.ModerateDouble();
    tally.Check(NumberText(moderate) == ReferenceNumberText(Exact(moderate), 16, 'D'),
                "NumberText " + Describe(moderate));
    const Single near_7 = NearDecimalHalf<Single>(draw, 7, 24);
    tally.Check(NumberText(near_7) == ReferenceNumberText(Exact(near_7), 7, 'E'),
                "NumberText single " + Describe(ToDouble(near_7)) + ": " + NumberText(near_7));
    const Single single = ToSingle(draw.AnyDouble());
    tally.Check(NumberText(single) == ReferenceNumberText(Exact(single), 7, 'E'),
                "NumberText single " + Describe(ToDouble(single)));
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

template <typename Number>
void CheckFormat(Tally& tally, const std::string& format, Number value, char letter) {
  const std::string expected = ReferenceFormatNumber(format, Exact(value), letter);
  const std::string result = FormatNumber(format, value);
  tally.Check(result == expected, "FormatNumber(\"" + format + "\", " + Describe(Identity(value)) + ") gave \"" +
                                      result + "\", expected \"" + expected + "\"");
}

// Every shape ChooseDisplayFormat builds, drawn directly: n - 1 "#" and ",."
// (with m "#" after it), "#." and m "#", "#." m "#" "^^^^".
std::string RandomShape(Draw& draw) {
  switch (draw.Between(0, 3)) {
    case 0: {
      const int before = draw.Between(1, 22);
      return std::string(before, '#') + ",.";
    }
    case 1: {
      const int before = draw.Between(1, 20);
      return std::string(before, '#') + ",." + std::string(draw.Between(1, 22 - before), '#');
    }
    case 2:
      return "#." + std::string(draw.Between(1, 22), '#');
    default:
      return "#." + std::string(draw.Between(0, 22), '#') + "^^^^";
  }
}

TEST(DifferentialTest, FormatNumberWithEveryShape) {
  Draw draw(5);
  Tally tally;
  for (int i = 0; i < 25000; ++i) {
    // The product's own uses: a stack level's format from its SignlessText, a
    // memory's from the NumberText of its single.
    const Double level = i % 2 == 0 ? draw.ModerateDouble() : draw.AnyDouble();
    CheckFormat(tally, ChooseDisplayFormat(SignlessText(level)), level, 'D');
    const Double near_half = NearDecimalHalf<Double>(draw, draw.Between(1, 15), 56);
    CheckFormat(tally, ChooseDisplayFormat(SignlessText(near_half)), near_half, 'D');
    const Single memory = ToSingle(i % 2 == 0 ? draw.ModerateDouble() : draw.AnyDouble());
    CheckFormat(tally, ChooseDisplayFormat(NumberText(memory)), memory, 'E');
    const Single memory_near_half = NearDecimalHalf<Single>(draw, draw.Between(1, 6), 24);
    CheckFormat(tally, ChooseDisplayFormat(NumberText(memory_near_half)), memory_near_half, 'E');
    // Typed entry texts with their values.
    std::string typed = draw.Coin() ? "-" : "";
    const int count = draw.Between(1, 14);
    const int point = draw.Between(-1, count);
    for (int d = 0; d < count; ++d) {
      if (d == point) typed += '.';
      typed += static_cast<char>('0' + draw.Between(0, 9));
    }
    CheckFormat(tally, ChooseDisplayFormat(typed), ReadNumber(typed), 'D');
    // Any shape with any value, and values near the halves of its last place.
    const std::string shape = RandomShape(draw);
    CheckFormat(tally, shape, draw.AnyDouble(), 'D');
    CheckFormat(tally, shape, draw.ModerateDouble(), 'D');
    CheckFormat(tally, shape, NearDecimalHalf<Double>(draw, draw.Between(1, 15), 56), 'D');
    CheckFormat(tally, shape, ToSingle(draw.ModerateDouble()), 'E');
    CheckFormat(tally, shape, NearDecimalHalf<Single>(draw, draw.Between(1, 6), 24), 'E');
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

// ---- SquareRoot and Power --------------------------------------------------

TEST(DifferentialTest, SquareRootIsCorrectlyRounded) {
  Draw draw(144);
  Tally tally;
  for (int i = 0; i < 20000; ++i) {
    const Double value = Abs(draw.AnyDouble());
    const Double root = SquareRoot(value);
    // r is the correctly rounded root when (r - u/2)^2 < x < (r + u/2)^2; a
    // tie cannot happen (the square of a 57-bit odd number has 113 bits).
    const mpq_class r = Exact(root), x = Exact(value);
    const mpq_class half = Times2(mpq_class(1), root.Exponent() - 1);
    const mpq_class low_half = root.Significand() == (std::uint64_t{1} << 55) ? half / 2 : half;
    tally.Check((r - low_half) * (r - low_half) < x && x < (r + half) * (r + half), "SquareRoot " + Describe(value));
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

mpq_class PowerOfRational(const mpq_class& base, long exponent) {
  mpz_class numerator, denominator;
  const unsigned long magnitude = static_cast<unsigned long>(exponent < 0 ? -exponent : exponent);
  mpz_pow_ui(numerator.get_mpz_t(), base.get_num_mpz_t(), magnitude);
  mpz_pow_ui(denominator.get_mpz_t(), base.get_den_mpz_t(), magnitude);
  mpq_class result(numerator, denominator);
  result.canonicalize();
  return exponent < 0 ? mpq_class(1 / result) : result;
}

TEST(DifferentialTest, PowerWithWholeExponentsIsCorrectlyRounded) {
  Draw draw(65536);
  Tally tally;
  for (int i = 0; i < 20000; ++i) {
    const int n = draw.Between(-64, 64);
    if (n == 0) continue;
    // A base whose power stays near the range: |log2 y| * |n| up to about 140.
    const int magnitude_bits = 140 / (n < 0 ? -n : n);
    const int lowest = magnitude_bits > 128 ? -128 : -magnitude_bits;
    const int highest = magnitude_bits > 126 ? 126 : magnitude_bits;
    const Double base = Double::FromParts(draw.Coin(), draw.Significand(), draw.Between(lowest, highest) - 55);
    CheckRounded(tally, PowerOfRational(Exact(base), n), 56, kSitePower,
                 [&] { return Power(base, Double::FromInteger(n)); },
                 "Power " + Describe(base) + " ^ " + std::to_string(n));
  }
  EXPECT_EQ(tally.mismatches(), 0) << "of " << tally.cases();
}

TEST(DifferentialTest, PowerThroughLogarithmsIsWithinOneUnit) {
  // Exponents p / 2^k (k up to 3) are not whole or beyond 64, so they take the
  // logarithm path; the exact y^(p/2^k) = z is bracketed by comparing
  // (r -+ u)^(2^k) with y^p exactly.
  Draw draw(8128);
  Tally within_one, correctly_rounded;
  for (int i = 0; i < 6000; ++i) {
    const int k = draw.Between(0, 3);
    const long denominator = 1L << k;
    long p = draw.Between(1, k == 0 ? 600 : 300);
    if (k == 0 && p <= 64) p += 65;  // whole exponents above 64
    if (k > 0 && p % 2 == 0) p += 1;
    // |log2 y| so that |y^(p/2^k)| stays within about 2^-135 to 2^135.
    const double exponent_value = static_cast<double>(p) / static_cast<double>(denominator);
    int spread = static_cast<int>(135.0 / exponent_value);
    if (spread > 126) spread = 126;  // the base itself stays in range
    const Double base = Double::FromParts(false, draw.Significand(), draw.Between(-spread - 1, spread) - 55);
    const bool negative_exponent = draw.Coin();
    const Double exponent = Double::FromParts(negative_exponent, static_cast<std::uint64_t>(p), -k);
    const mpq_class target = PowerOfRational(Exact(base), negative_exponent ? -p : p);  // z^(2^k)
    const std::string what = "Power " + Describe(base) + " ^ " + Describe(exponent);
    try {
      const Double result = Power(base, exponent);
      if (result.IsZero()) {
        // Only when z rounds below 2^-128: z < 2^-128 (1 - 2^-57) <=> z^(2^k) < that^(2^k).
        const mpq_class limit = Times2(mpq_class(mpz_class(1) << 57) - 1, -185);
        within_one.Check(target < PowerOfRational(limit, denominator), what + " gave 0");
        continue;
      }
      const mpq_class r = Exact(result);
      const mpq_class unit = Times2(mpq_class(1), result.Exponent());
      const mpq_class low_unit = result.Significand() == (std::uint64_t{1} << 55) ? unit / 2 : unit;
      within_one.Check(PowerOfRational(r - low_unit, denominator) <= target &&
                           target <= PowerOfRational(r + unit, denominator),
                       what + " gave " + Describe(result));
      correctly_rounded.Check(PowerOfRational(r - low_unit / 2, denominator) <= target &&
                                  target <= PowerOfRational(r + unit / 2, denominator),
                              "");
    } catch (const RaisedError& error) {
      // Only when z rounds above the largest: z >= 2^127 (1 - 2^-57).
      const mpq_class limit = Times2(mpq_class(mpz_class(1) << 57) - 1, 70);
      within_one.Check(error.code == kOutOfRange && target >= PowerOfRational(limit, denominator),
                       what + " raised " + std::to_string(error.code));
    }
  }
  EXPECT_EQ(within_one.mismatches(), 0) << "of " << within_one.cases();
  // Not required, but the error analysis promises it nearly always.
  EXPECT_LE(correctly_rounded.mismatches(), correctly_rounded.cases() / 100) << "of " << correctly_rounded.cases();
}

}  // namespace
}  // namespace tallywick
