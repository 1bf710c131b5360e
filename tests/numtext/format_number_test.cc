// FormatNumber: the examples of each layout rule, and the stack and memory
// fields of the calculator (formats chosen by ChooseDisplayFormat).
#include <gtest/gtest.h>

#include <string>

#include "screen_common/display_format.h"
#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::LargestDouble;
using testing::Num;
using testing::Sgl;

// Checks how FormatNumber lays out doubles and singles under picture formats: padding, sign,
// separators, rounding, exponents and the "%" that marks a value too wide for its field. Some
// tests pass hand-written formats. The stack and memory tables follow the calculator's path
// instead: a value becomes text, ChooseDisplayFormat turns that text into a format, and
// FormatNumber applies the format to the value. Each stage has its own expectation, so a failure
// shows where the path broke.
struct FormatCase {
  std::string format;
  const char* value;  // read by ReadNumber
  // Selects the Single overload, which shows in the exponent letter: 12345.678 gives "0.123E+05"
  // as a single and "0.123D+05" as a double.
  bool single;
  std::string text;
};

TEST(FormatNumberTest, ExampleTable) {
  // The sign uses a position before the point, so with "#.##" -0.5 loses its zero and prints
  // "-.50". A text wider than its field is kept whole behind a "%": "1,234." needs six characters
  // but "###,." has five.
  const FormatCase cases[] = {
      {"###,.", "123", false, " 123."},
      {"###,.", "-123", false, "-123."},
      {"###,.", "1234", false, "%1,234."},
      {"#####,.", "-1234", false, "-1,234."},
      {"#######,.", "1234567", false, "%1,234,567."},
      {"##,.", "99.6", false, "100."},
      {"##,.", "1234567", false, "% 12.D+05"},
      {"#,.##", "0.5", false, " 0.50"},
      {"#.##", "0.5", false, "0.50"},
      {"#.##", "-0.5", false, "-.50"},
      {"#.##", "-0.001", false, "-.00"},
      {"####,.#", "-0.04", false, "   -0.0"},
      {"#,.#", "2.25", false, " 2.3"},
      {"#,.#", "-2.25", false, "-2.3"},
      {"#.", "0.4", false, "0."},
      {"#.", "0.5", false, "1."},
      {"#.###^^^^", "12345.678", false, "0.123D+05"},
      {"#.###^^^^", "12345.678", true, "0.123E+05"},
      {"#.###^^^^", "-12345.678", false, "-.123D+05"},
      {"#.##^^^^", "0", false, "0.00D+00"},
      {"#.^^^^", "1E+10", true, "1.E+10"},
      {"#.^^^^", "-1E+10", true, "%-1.E+10"},
      {std::string(23, '#') + ".", "5", false, std::string(22, ' ') + "5."},
  };
  for (const auto& row : cases) {
    const std::string text =
        row.single ? FormatNumber(row.format, Sgl(row.value)) : FormatNumber(row.format, Num(row.value));
    EXPECT_EQ(text, row.text) << row.format << " " << row.value << (row.single ? " as a single" : "");
  }
}

TEST(FormatNumberTest, RefusedFormats) {
  // 24 "#" and the point make 25 characters, one more than a field may have.
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber(std::string(24, '#') + ".", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber(std::string(24, '#') + ".", ToSingle(Int(5))));
  // Again 25 characters, counted without the four "^".
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("#." + std::string(23, '#') + "^^^^", Int(5)));
  // This and the next three formats have no "#" at all; a comma, point or exponent alone is not
  // enough.
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber(",.", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber(".", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber(".^^^^", Int(5)));
  // Not of the grammar ("#"/"," "." "#"* ["^^^^"]): also refused.
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("###", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("#.#^^^", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("#.#,", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("#..", Int(5)));
  EXPECT_RAISES(kIllegalOperation, kSiteFormatNumber, FormatNumber("#x.", Int(5)));
  // 24 characters: the longest field accepted, also with an exponent.
  EXPECT_EQ(FormatNumber("#." + std::string(22, '#') + "^^^^", Int(5)), "0.5000000000000000000000D+01");
}

struct RegisterCase {
  const char* name;
  // A Double and not a text, because some rows are computed, such as 1/3 and the largest value.
  Double value;
  std::string signless;  // SignlessText
  std::string format;
  std::string text;
};

TEST(FormatNumberTest, StackLevelFormats) {
  // Before the point the format has one position per digit, one per separator and one for the
  // sign: 1234 needs 4 + 1 + 1 = 6, hence "#####,.". A text without a whole part gets just "#", so
  // 0.5 prints "0.5" but -0.5 prints "-.5". "1.5D+16" gets two places after the point, as its
  // digits move behind it: "0.15D+17".
  const RegisterCase cases[] = {
      {"0", Int(0), "0", "#,.", " 0."},
      {"-7", Int(-7), "7", "#,.", "-7."},
      {"42", Int(42), "42", "##,.", " 42."},
      {"1234", Int(1234), "1234", "#####,.", " 1,234."},
      {"-1234", Int(-1234), "1234", "#####,.", "-1,234."},
      {"1000000", Int(1000000), "1000000", "#########,.", " 1,000,000."},
      {"-98765.4321", Num("-98765.4321"), "98765.4321", "######,.####", "-98,765.4321"},
      {"0.5", Num("0.5"), ".5", "#.#", "0.5"},
      {"-0.5", Num("-0.5"), ".5", "#.#", "-.5"},
      {"1/3", Int(1) / Int(3), ".3333333333333333", "#." + std::string(16, '#'), "0.3333333333333333"},
      {"22/7", Int(22) / Int(7), "3.142857142857143", "#,." + std::string(15, '#'), " 3.142857142857143"},
      {"1234567890123456", Int(1234567890123456), "1234567890123456", std::string(21, '#') + ",.",
       " 1,234,567,890,123,456."},
      {"-1234567890123456", Int(-1234567890123456), "1234567890123456", std::string(21, '#') + ",.",
       "-1,234,567,890,123,456."},
      {"1E+16", Num("1E+16"), "1D+16", "#.^^^^", "1.D+16"},
      {"-1E+16", Num("-1E+16"), "1D+16", "#.^^^^", "%-1.D+16"},
      {"1.5E+16", Num("1.5E+16"), "1.5D+16", "#.##^^^^", "0.15D+17"},
      {"-1.25E+20", Num("-1.25E+20"), "1.25D+20", "#.###^^^^", "-.125D+21"},
      {"1E-17", Num("1E-17"), "1D-17", "#.^^^^", "1.D-17"},
      {"largest", LargestDouble(), "1.701411834604692D+38", "#." + std::string(16, '#') + "^^^^",
       "0.1701411834604692D+39"},
  };
  for (const auto& row : cases) {
    const std::string signless = SignlessText(row.value);
    EXPECT_EQ(signless, row.signless) << row.name;
    // The format is chosen without knowing the sign, so 1234 and -1234 share one; the sign returns
    // only when FormatNumber gets the value itself.
    const std::string format = ChooseDisplayFormat(signless);
    EXPECT_EQ(format, row.format) << row.name;
    EXPECT_EQ(FormatNumber(format, row.value), row.text) << row.name;
  }
}

struct MemoryCase {
  const char* value;
  std::string number_text;  // NumberText of the single
  std::string format;
  std::string text;
};

TEST(FormatNumberTest, MemoryFormats) {
  // NumberText starts with a blank or "-", which counts as one more character: " 1234" gives
  // "######,.", one position wider than 1234 on the stack. For the same reason -0.5 has room for
  // its zero here.
  const MemoryCase cases[] = {
      {"0", " 0", "##,.", "  0."},
      {"-7", "-7", "##,.", " -7."},
      {"1234", " 1234", "######,.", "  1,234."},
      {"1234567", " 1234567", "##########,.", "  1,234,567."},
      {"12345678", " 1.234568E+07", "#.#######^^^^", "0.1234568E+08"},
      {"0.5", " .5", "#,.#", " 0.5"},
      {"-0.5", "-.5", "#,.#", "-0.5"},
      {"123.456", " 123.456", "#####,.###", "   123.456"},
      {"3.14159265358979", " 3.141593", "##,.######", "  3.141593"},
      {"-98765.4321", "-98765.43", "########,.##", "  -98,765.43"},
      {"1E-08", " 1E-08", "#.^^^^", "1.E-08"},
      {"1.5E+10", " 1.5E+10", "#.##^^^^", "0.15E+11"},
      {"-1E+10", "-1E+10", "#.^^^^", "%-1.E+10"},
  };
  for (const auto& row : cases) {
    // Narrowing comes first, so the text, and the format made from it, have at most seven digits:
    // 12345678 already needs an exponent.
    const Single memory = ToSingle(Num(row.value));
    const std::string text = NumberText(memory);
    EXPECT_EQ(text, row.number_text) << row.value;
    const std::string format = ChooseDisplayFormat(text);
    EXPECT_EQ(format, row.format) << row.value;
    EXPECT_EQ(FormatNumber(format, memory), row.text) << row.value;
  }
  // 1/3 as a memory and as a stack level.
  const Double third = Int(1) / Int(3);
  const Single memory = ToSingle(third);
  // The leading blank of NumberText widens the format to "#,.#######", hence the blank before the
  // zero; SignlessText has none.
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat(NumberText(memory)), memory), " 0.3333333");
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat(SignlessText(third)), third), "0.3333333333333333");
}

TEST(FormatNumberTest, TypedTextFormats) {
  // The formats of typed texts, written with their values.
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat("000123"), Num("000123")), "     123.");
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat("12."), Num("12.")), " 12.");
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat(".05"), Num(".05")), "0.05");
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat("123456.789"), Num("123456.789")), "  123,456.789");
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat("-15"), Num("-15")), " -15.");
  // The blank after the "-" counts too: five characters, one separator and the sign make seven
  // positions.
  EXPECT_EQ(FormatNumber(ChooseDisplayFormat("- 255"), Num("- 255")), "   -255.");
}

TEST(FormatNumberTest, RoundingOfTheBinaryValue) {
  // 2.35 as a 56-bit double lies 2.2E-17 below 2.35: " 2.3";
  // 2.45 lies 1.1E-17 above 2.45: " 2.5".
  EXPECT_EQ(FormatNumber("#,.#", Num("2.35")), " 2.3");
  EXPECT_EQ(FormatNumber("#,.#", Num("2.45")), " 2.5");
  EXPECT_EQ(FormatNumber("#,.##", Num("0.125")), " 0.13");  // an exact half: away from zero
  EXPECT_EQ(FormatNumber("#,.##", Num("-0.125")), "-0.13");
  // Rounding to 1000.0 adds a digit and a separator, so the text outgrows the field.
  EXPECT_EQ(FormatNumber("###,.#", Num("999.96")), "%1,000.0");
  // 0.996 rounds up to 1.0 at one digit, so the digits become 0.1 and the exponent rises from 1 to
  // 2.
  EXPECT_EQ(FormatNumber("#.#^^^^", Num("9.96")), "0.1D+02");
  EXPECT_EQ(FormatNumber("#.#^^^^", Num("-0.00096")), "-.1D-02");
}

TEST(FormatNumberTest, LargeValuesInSmallFields) {
  EXPECT_EQ(FormatNumber("#.##", LargestDouble()), "%0.17D+39");
  EXPECT_EQ(FormatNumber("###,.", Num("99999")), "%99,999.");
  // Six digits are still written out in this field; with seven, as in the -9999999 row, the
  // exponent form takes over.
  EXPECT_EQ(FormatNumber("###,.", Num("999999")), "%999,999.");
  EXPECT_EQ(FormatNumber("###,.", Num("-999999")), "%-999,999.");
  // The sign leaves three of the four positions for digits; 999.9999 rounds up to 1000, which is
  // rewritten as 100 with the exponent raised from 4 to 5.
  EXPECT_EQ(FormatNumber("###,.", Num("-9999999")), "%-100.D+05");
  // One "%" comes from the change to exponent form, the other from "-1." not fitting in "#."; with
  // "#.^^^^" the same value gets only one.
  EXPECT_EQ(FormatNumber("#.", Num("-1E10")), "%%-1.D+10");
}

}  // namespace
}  // namespace tallywick
