// ToInt16, ToHexDigits and ToOctalDigits: rounding, range and digits.
#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::Num;
using testing::Sgl;

// Ties go away from zero here, unlike the ties to even of FromParts: 2.5 gives 3 and 12.5 gives
// 13, where even would give 2 and 12. The range is judged after rounding, so 32767.4 is accepted.
TEST(ToInt16Test, RoundsHalvesAwayFromZero) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"1.5", 2},         {"-1.5", -2},        {"12.5", 13},       {"32767.4", 32767},   {"2.5", 3},
      {"-2.5", -3},       {"0.5", 1},          {"0.49", 0},        {"-32768.4", -32768}, {"2.25", 2},
      {"0", 0},           {"-0.4", 0},         {"1E-30", 0},       {"-32768", -32768},   {"32767", 32767},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ToInt16(Num(row.text)), row.expected) << row.text;
    EXPECT_EQ(ToInt16(Sgl(row.text)), row.expected) << row.text << " as a single";
  }
  // The whole significand takes part: 2.4999999999 as a double gives 2 (as a
  // single it is 2.5 and gives 3); 0.4999999999999999999 is the double 0.5.
  EXPECT_EQ(ToInt16(Num("2.4999999999")), 2);
  EXPECT_EQ(ToInt16(Sgl("2.4999999999")), 3);
  EXPECT_EQ(ToInt16(Num("0.4999999999999999")), 0);
  EXPECT_EQ(ToInt16(Num("0.4999999999999999999")), 1);
  // 32767.5 and -32768.5 lie less than one beyond the limits but round to 32768 and -32769, so
  // they raise.
  for (const char* text : {"32768", "-32769", "32767.5", "-32768.5", "1E20", "-1E38"}) {
    EXPECT_RAISES(kOutOfRange, kSiteToInt16, ToInt16(Num(text)));
    EXPECT_RAISES(kOutOfRange, kSiteToInt16, ToInt16(Sgl(text)));
  }
}

// Signed and unsigned readings of 16 bits are both accepted, from -32768 to 65535. A negative
// value is shown as itself plus 65536: -2 is 65534, "FFFE". Hence 32768 and -32768 give the same
// digits.
TEST(HexOctalTest, DigitsOfThe16BitPattern) {
  const struct {
    int value;
    const char* hex;
    const char* octal;
  } cases[] = {
      {0, "0", "0"},           {15, "F", "17"},         {255, "FF", "377"},      {32767, "7FFF", "77777"},
      {65535, "FFFF", "177777"}, {-2, "FFFE", "177776"}, {-1, "FFFF", "177777"}, {32768, "8000", "100000"},
      {-32768, "8000", "100000"},
  };
  for (const auto& row : cases) {
    const Single value = ToSingle(Int(row.value));
    EXPECT_EQ(ToHexDigits(value), row.hex) << row.value;
    EXPECT_EQ(ToOctalDigits(value), row.octal) << row.value;
  }
  // 65536 and -32769 are the first integers outside the two ends, and a single holds them exactly.
  for (int value : {65536, -32769, 1000000}) {
    EXPECT_RAISES(kOutOfRange, kSiteHexDigits, ToHexDigits(ToSingle(Int(value))));
    EXPECT_RAISES(kOutOfRange, kSiteOctalDigits, ToOctalDigits(ToSingle(Int(value))));
  }
}

}  // namespace
}  // namespace tallywick
