// NumberText: the examples of both types, as rows of value and texts.
#include <gtest/gtest.h>

#include <string>

#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::LargestDouble;
using testing::Num;
using testing::SmallestDouble;

struct TextCase {
  const char* name;
  Double value;
  const char* double_text;
  const char* single_text;  // nullptr: no single row
};

TEST(NumberTextTest, ExampleTable) {
  const TextCase cases[] = {
      {"0", Int(0), " 0", " 0"},
      {"-1", Int(-1), "-1", "-1"},
      {"0.5", Num("0.5"), " .5", " .5"},
      {"-0.25", Num("-0.25"), "-.25", "-.25"},
      {"1/3", Int(1) / Int(3), " .3333333333333333", " .3333333"},
      {"2/3", Int(2) / Int(3), " .6666666666666667", " .6666667"},
      {"1234567.5", Num("1234567.5"), " 1234567.5", " 1234568"},
      {"12345678", Int(12345678), " 12345678", " 1.234568E+07"},
      {"10000000", Int(10000000), " 10000000", " 1E+07"},
      {"0.0000001", Num("0.0000001"), " .0000001", " .0000001"},
      {"0.00000012", Num("0.00000012"), " .00000012", " 1.2E-07"},
      {"1234567890123456", Int(1234567890123456), " 1234567890123456", " 1.234568E+15"},
      {"1E+16", Num("1E+16"), " 1D+16", " 1E+16"},
      {"12345678901234567", Int(12345678901234567), " 1.234567890123457D+16", " 1.234568E+16"},
      {"1/300", Int(1) / Int(300), " 3.333333333333333D-03", " 3.333333E-03"},
      {"1E-17", Num("1E-17"), " 1D-17", " 1E-17"},
      {"largest", LargestDouble(), " 1.701411834604692D+38", nullptr},
      {"smallest", SmallestDouble(), " 2.938735877055719D-39", " 2.938736E-39"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(NumberText(row.value), row.double_text) << row.name;
    if (row.single_text != nullptr) {
      EXPECT_EQ(NumberText(ToSingle(row.value)), row.single_text) << row.name;
    }
  }
}

TEST(NumberTextTest, PlainAndExponentFormBoundaries) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"9999999999999999", " 9999999999999999"},     // 16 digits before the point: plain
      {"99999999999999995", " 1D+17"},               // rounds up to 17 digits: exponent form
      {"1234567890123456.5", " 1234567890123457"},   // half away from zero, at 16 digits
      {"0.000000000000001", " .000000000000001"},    // k - e = 16: plain
      {"0.0000000000000001", " .0000000000000001"},  // k - e = 16: plain
      {"0.00000000000000012", " 1.2D-16"},           // k - e = 17: exponent form
      {"0.0000000000000012", " .0000000000000012"},
      {"12.25", " 12.25"},
      {"100", " 100"},
      {"-100", "-100"},
      {"-0.001", "-.001"},
      {"1E+38", " 1D+38"},
      {"1E-38", " 1D-38"},
      {"1.5E-30", " 1.5D-30"},
  };
  for (const auto& row : cases) EXPECT_EQ(NumberText(Num(row.text)), row.expected) << row.text;
}

TEST(NumberTextTest, HalvesOfTheBinaryValueRoundAwayFromZero) {
  // 0.5 + 2^-55 * k are exact binary values; at 16 digits a decimal half
  // decides: 1 + 2^-53 = 1.00000000000000011102..., which is 1.
  EXPECT_EQ(NumberText(Double::FromParts(false, (std::uint64_t{1} << 55) + 4, -55)), " 1");
  // 2^-1 * (1 + 2^-55): .50000000000000001387... gives " .5".
  EXPECT_EQ(NumberText(Double::FromParts(false, (std::uint64_t{1} << 55) + 1, -56)), " .5");
  // 2.5 with 7 digits as a single of 1234567.5 is a true half: away from zero.
  EXPECT_EQ(NumberText(ToSingle(Num("1234567.5"))), " 1234568");
  EXPECT_EQ(NumberText(ToSingle(Num("-1234567.5"))), "-1234568");
  EXPECT_EQ(NumberText(ToSingle(Num("1234566.5"))), " 1234567");
}

TEST(NumberTextTest, SixteenBitIntegers) {
  EXPECT_EQ(NumberText(std::int16_t{0}), " 0");
  EXPECT_EQ(NumberText(std::int16_t{7}), " 7");
  EXPECT_EQ(NumberText(std::int16_t{-1}), "-1");
  EXPECT_EQ(NumberText(std::int16_t{32767}), " 32767");
  EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
}

}  // namespace
}  // namespace tallywick
