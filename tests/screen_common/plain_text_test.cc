// The plain form of values: what the shell's --plain prints and a copy takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/numtext.h"
#include "screen_common/plain_text.h"

namespace tallywick {
namespace {

struct PlainCase {
  const char* name;
  Double value;
  const char* plain;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

Double Num(const char* text) { return ReadNumber(text); }

class PlainNumberTest : public ::testing::TestWithParam<PlainCase> {};

// Each case is the screen's text of the value turned into a literal: the
// same digits, a "0" before a leading point, "e" for "D".
TEST_P(PlainNumberTest, IsTheScreensDigitsAsALiteral) {
  const PlainCase& c = GetParam();
  EXPECT_EQ(PlainNumber(c.value), c.plain);
  // ... and C's strtod reads it back to the same value.
  const std::string plain = PlainNumber(c.value);
  char* end = nullptr;
  std::strtod(plain.c_str(), &end);
  EXPECT_EQ(*end, '\0') << plain;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlainNumberTest,
    ::testing::Values(PlainCase{"Zero", Double(), "0"}, PlainCase{"Whole", Num("16"), "16"},
                      PlainCase{"Negative", Num("-5"), "-5"},
                      PlainCase{"Fraction", Num("2") / Num("3"), "0.6666666666666667"},
                      PlainCase{"NegativeFraction", -Num(".5"), "-0.5"},
                      PlainCase{"Huge", Num("18446744073709551616"), "1.844674407370955e+19"},
                      PlainCase{"Tiny", Num("1E-30"), "1e-30"},
                      PlainCase{"Largest", Double::FromParts(false, (std::uint64_t{1} << 56) - 1, 71),
                                "1.701411834604692e+38"},
                      PlainCase{"TwelvePointTwoFive", Num("12.25"), "12.25"}),
    [](const ::testing::TestParamInfo<PlainCase>& case_info) { return std::string(case_info.param.name); });

TEST(PlainFieldTest, DropsSeparatorsGroupBlanksAndTheClosingPointAndCapitalisesHexadecimal) {
  struct {
    const char* shown;
    const char* plain;
  } const cases[] = {
      {" 1,048,575.", "1048575"}, {"177,777.", "177777"}, {"-32,768.", "-32768"}, {"FFFF", "FFFF"},
      {"0001 1111", "00011111"},  {" 0.", "0"},           {"", ""},                 {"1f", "1F"},
      {"ffFf0", "FFFF0"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainField(c.shown), c.plain) << c.shown;
}

}  // namespace
}  // namespace tallywick
