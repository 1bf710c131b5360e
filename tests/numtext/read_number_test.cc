// ReadNumber: the examples, the scanning rules, exact rounding.
#include <gtest/gtest.h>

#include <string>

#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::LargestDouble;
using testing::SmallestDouble;

TEST(ReadNumberTest, Examples) {
  const struct {
    const char* text;
    Double value;
  } cases[] = {
      {"", Int(0)},
      {"-", Int(0)},
      {".", Int(0)},
      {"-.", Int(0)},
      {" 255", Int(255)},
      {"-15", Int(-15)},
      {"- 255", Int(-255)},
      {"1 2 . 5", Int(125) / Int(10)},
      {"12 E 2", Int(1200)},
      {"1e+2", Int(100)},
      {"5.E1", Int(50)},
      {"00012", Int(12)},
      {"1234567890123456", Int(1234567890123456)},
      {"1E-39", Int(0)},
      {"12a3", Int(12)},
      {"1.2.3", Int(12) / Int(10)},
      {"--5", Int(0)},
      {"1E", Int(1)},
      {"1 2", Int(12)},
      {"\t1\n2", Int(12)},
      {"+7", Int(7)},
      {"1d3", Int(1000)},
      {"1E+", Int(1)},
      {"2e-1x", Int(2) / Int(10)},
      {"1.7E38", Int(17) * Double::FromParts(false, 1, 0) * ReadNumber("1E37")},
  };
  for (const auto& row : cases) EXPECT_EQ(ReadNumber(row.text), row.value) << '"' << row.text << '"';
  EXPECT_RAISES(kOutOfRange, kSiteReadNumber, ReadNumber("1.8E38"));
  EXPECT_RAISES(kOutOfRange, kSiteReadNumber, ReadNumber("-1.8E38"));
  EXPECT_RAISES(kOutOfRange, kSiteReadNumber, ReadNumber("1E39"));
  EXPECT_RAISES(kOutOfRange, kSiteReadNumber, ReadNumber("1E99999999"));
  EXPECT_TRUE(ReadNumber("1E-99999999").IsZero());
  EXPECT_FALSE(ReadNumber("-0.0").Negative());
}

TEST(ReadNumberTest, RangeLimitsReadExactly) {
  // The largest value's 17-digit text reads back to it; its 16-digit text
  // is below it and reads too.
  EXPECT_EQ(ReadNumber("1.7014118346046923E38"), LargestDouble());
  EXPECT_EQ(NumberText(ReadNumber("1.701411834604692E+38")), " 1.701411834604692D+38");
  // Halfway between the largest and 2^127 is a tie that goes to 2^127: out of range.
  EXPECT_EQ(ReadNumber("170141183460469229370504062281061498880"), LargestDouble());
  EXPECT_RAISES(kOutOfRange, kSiteReadNumber, ReadNumber("170141183460469230551095682998472802304"));
  EXPECT_EQ(ReadNumber("170141183460469230551095682998472802303"), LargestDouble());
  EXPECT_EQ(ReadNumber("170141183460469230551095682998472802303.99999999999999999999"), LargestDouble());
  // The 16-digit text of the smallest lies 2.8 units above it.
  EXPECT_EQ(ReadNumber("2.938735877055719E-39"), Double::FromParts(false, (std::uint64_t{1} << 55) + 3, -183));
  EXPECT_EQ(NumberText(ReadNumber("2.938735877055719E-39")), " 2.938735877055719D-39");
  EXPECT_EQ(ReadNumber("2.9387358770557188E-39"), SmallestDouble());  // rounds up to the smallest
  EXPECT_TRUE(ReadNumber("1.4693679385278594E-39").IsZero());         // half the smallest
  EXPECT_TRUE(ReadNumber("2.93873587705571E-39").IsZero());
  // 2^-128 cut to 80 digits lies a hair below it and rounds up to it.
  EXPECT_EQ(ReadNumber("2.9387358770557187699218413430556141945466638919302188037718792656960431486368179E-39"),
            SmallestDouble());
}

TEST(ReadNumberTest, TiesGoToTheEvenSignificand) {
  // 2^56 + 1 and 2^56 + 3 are halves between neighbours 2 apart.
  EXPECT_EQ(ReadNumber("72057594037927937"), Int(72057594037927936));
  EXPECT_EQ(ReadNumber("72057594037927939"), Int(72057594037927940));
  EXPECT_EQ(ReadNumber("72057594037927937.000000000000000000000000001"), Int(72057594037927938));
  EXPECT_EQ(ReadNumber("72057594037927936.999999999999999999999999999"), Int(72057594037927936));
  // 1 + 2^-56 is the half between 1 and its successor; 1 is even.
  EXPECT_EQ(ReadNumber("1.00000000000000001387778780781445675529539585113525390625"), Int(1));
  EXPECT_EQ(ReadNumber("1.00000000000000001387778780781445675529539585113525390624"), Int(1));
  EXPECT_EQ(ReadNumber("1.000000000000000013877787807814456755295395851135253906250000000000000000000001"),
            Double::FromParts(false, (std::uint64_t{1} << 55) + 1, -55));
}

TEST(ReadNumberTest, ManyDigits) {
  std::string text = "0." + std::string(300, '3');
  EXPECT_EQ(ReadNumber(text), Int(1) / Int(3));
  std::string ones(400, '1');
  EXPECT_EQ(NumberText(ReadNumber(ones + "E-399")), " 1.111111111111111");
  std::string zeros = "1" + std::string(38, '0');
  EXPECT_EQ(NumberText(ReadNumber(zeros)), " 1D+38");
  EXPECT_EQ(ReadNumber("0." + std::string(500, '0') + "1E510"), ReadNumber("1E9"));
}

// Where the reading stops: the first character that is out of order.
TEST(ReadNumberTest, LengthIsWhereTheReadingStops) {
  const struct {
    const char* text;
    std::size_t length;
  } cases[] = {
      {"", 0},         {"12", 2},       {"12a3", 2},   {"-1.5E3", 6}, {"+7", 2},     {"1.5.3", 3},
      {"1e+2", 4},     {"6.022D23", 8}, {"1E", 2},     {"E5", 2},     {"-", 1},      {"x", 0},
      {"0x1F", 1},     {"1-2", 1},      {".", 1},      {"5.E1", 4},   {"1E-39x", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumberLength(c.text), c.length) << c.text;
}

}  // namespace
}  // namespace tallywick
