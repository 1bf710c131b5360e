// --convert against the conversion screen itself: each value gives the lines
// it should, and the same keys on the conversion screen show the same texts in
// its result fields (or the same message).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/exit_status.h"
#include "conversion/result_lines.h"
#include "shell/shell_lines.h"
#include "shell/silent_run.h"
#include "tests/shell/scripted_screens.h"
#include "tests/support/case_name.h"

namespace tallywick {
namespace {

struct ConvertCase {
  std::string_view value;
  bool complement;
  std::string_view keys;   // the menu choice and the digits on the screen; "" where they are not comparable
  std::string_view lines;  // the output, or the message of a failed value
  int status = kExitNormal;
  std::string_view output = "";  // for a failed value: what it still prints
};

constexpr int kMessage = kExitFatalError;  // the value shows an error message
constexpr int kUsage = kExitUsage;         // the entry refuses a character

const ConvertCase kConvertCases[] = {
    {"255", false, "1 255",
     "Decimal: 255.\nHexadecimal: FF\nBinary: 1111 1111\nOctal: 377.\n"},
    {"-1", false, "1 -1",
     "Decimal: -1.\nHexadecimal: FFFF\nBinary: 1111 1111 1111 1111\nOctal: 177,777.\n"},
    {"0", false, "1 0", "Decimal: 0.\nHexadecimal: 0\nBinary: 0000\nOctal: 0.\n"},
    {"0x1F", false, "2 1F", "Decimal: 31.\nHexadecimal: 1F\nBinary: 0001 1111\nOctal: 37.\n"},
    {" 0x1f ", false, "2 1f", "Decimal: 31.\nHexadecimal: 1f\nBinary: 0001 1111\nOctal: 37.\n"},
    {"0b1011", false, "3 1011", "Decimal: 11.\nHexadecimal: B\nBinary: 1011\nOctal: 13.\n"},
    {"0o17", false, "4 17", "Decimal: 15.\nHexadecimal: F\nBinary: 1111\nOctal: 17.\n"},
    // the ends of each base's range
    {"1048575", false, "1 1048575",
     "Decimal: 1,048,575.\nHexadecimal: FFFFF\nBinary: 1111 1111 1111 1111 1111\nOctal: 3,777,777.\n"},
    {"-32768", false, "1 -32768",
     "Decimal: -32,768.\nHexadecimal: 8000\nBinary: 1000 0000 0000 0000\nOctal: 100,000.\n"},
    {"0xFFFFF", false, "2 FFFFF",
     "Decimal: 1,048,575.\nHexadecimal: FFFFF\nBinary: 1111 1111 1111 1111 1111\nOctal: 3,777,777.\n"},
    {"0b11111111111111111111", false, "3 11111111111111111111",
     "Decimal: 1,048,575.\nHexadecimal: FFFFF\nBinary: 1111 1111 1111 1111 1111\nOctal: 3,777,777.\n"},
    {"0o3777777", false, "4 3777777",
     "Decimal: 1,048,575.\nHexadecimal: FFFFF\nBinary: 1111 1111 1111 1111 1111\nOctal: 3,777,777.\n"},
    // the complement: the value's lines, then the complement's
    {"255", true, "1 255 <Enter> 5",
     "Decimal: 255.\nHexadecimal: FF\nBinary: 1111 1111\nOctal: 377.\n"
     "Decimal: -255.\nHexadecimal: FF01\nBinary: 1111 1111 0000 0001\nOctal: 177,401.\n"},
    {"-32768", true, "1 -32768 <Enter> 5",
     "Decimal: -32,768.\nHexadecimal: 8000\nBinary: 1000 0000 0000 0000\nOctal: 100,000.\n"
     "Decimal: -32,768.\nHexadecimal: 8000\nBinary: 1000 0000 0000 0000\nOctal: 100,000.\n"},
    {"0x7FFF", true, "2 7FFF <Enter> 5",
     "Decimal: 32,767.\nHexadecimal: 7FFF\nBinary: 0111 1111 1111 1111\nOctal: 77,777.\n"
     "Decimal: -32,767.\nHexadecimal: 8001\nBinary: 1000 0000 0000 0001\nOctal: 100,001.\n"},
    // the range errors
    {"1048576", false, "1 1048576", "Out of Range", kMessage},
    {"-32769", false, "1 -32769", "Out of Range", kMessage},
    {"0o4000000", false, "4 4000000", "Out of Range", kMessage},
    // binary in part of a group: as if padded with zeros on the left (the
    // screen's entry asks for whole groups; the shell departs from it here)
    {"0b101", false, "3 0101", "Decimal: 5.\nHexadecimal: 5\nBinary: 0101\nOctal: 5.\n"},
    {"0b1", false, "3 0001", "Decimal: 1.\nHexadecimal: 1\nBinary: 0001\nOctal: 1.\n"},
    {"0b10000", false, "3 00010000", "Decimal: 16.\nHexadecimal: 10\nBinary: 0001 0000\nOctal: 20.\n"},
    {"0b11111111111111111", false, "3 00011111111111111111",
     "Decimal: 131,071.\nHexadecimal: 1FFFF\nBinary: 0001 1111 1111 1111 1111\nOctal: 377,777.\n"},
    // a complement out of range: the value's own lines, then the message
    {"32768", true, "1 32768 <Enter> 5", "Out of 2's Complement Range -32768 to 32767", kMessage,
     "Decimal: 32,768.\nHexadecimal: 8000\nBinary: 1000 0000 0000 0000\nOctal: 100,000.\n"},
    {"0xFFFF", true, "2 FFFF <Enter> 5", "Out of 2's Complement Range -32768 to 32767", kMessage,
     "Decimal: 65,535.\nHexadecimal: FFFF\nBinary: 1111 1111 1111 1111\nOctal: 177,777.\n"},
    // each base's rejected values: a character its entry refuses, more than it takes
    {"12a", false, "1 12a", "'12a': the decimal entry refuses it", kUsage},
    {"1-2", false, "1 1-2", "'1-2': the decimal entry refuses it", kUsage},
    {"+5", false, "1 +5", "'+5': the decimal entry refuses it", kUsage},
    {"0x1G", false, "2 1G", "'0x1G': the hexadecimal entry refuses it", kUsage},
    {"0b1021", false, "3 1021", "'0b1021': the binary entry refuses it", kUsage},
    {"0o18", false, "4 18", "'0o18': the octal entry refuses it", kUsage},
    {"1\x1b", false, "", "'1\\x1b': the decimal entry refuses it", kUsage},  // Esc is no digit: never pressed
    {"1\r2", false, "", "'1\\x0d2': the decimal entry refuses it", kUsage},
    {"12345678", false, "", "'12345678': longer than the 7 characters the decimal entry takes", kUsage},
    {"-1234567", false, "", "'-1234567': longer than the 7 characters the decimal entry takes", kUsage},
    {"0x123456", false, "", "'0x123456': longer than the 5 characters the hexadecimal entry takes", kUsage},
    {"0b000011110000111100001", false, "",
     "'0b000011110000111100001': longer than the 20 characters the binary entry takes", kUsage},
    {"0o12345670", false, "", "'0o12345670': longer than the 7 characters the octal entry takes", kUsage},
    {"-123456", false, "1 -123456", "Out of Range", kMessage},  // seven characters with the "-": taken
    {"0x", false, "", "'0x': no digits", kUsage},
    {"", false, "", "'': no digits", kUsage},
};

std::string CaseName(const ::testing::TestParamInfo<ConvertCase>& info) {
  return testing::TextName(info.param.value) + (info.param.complement ? "_complement" : "");
}

class ConvertLineTest : public ::testing::TestWithParam<ConvertCase> {};
class ConvertLineTestOnKeys : public ::testing::TestWithParam<ConvertCase> {};

// One value on a conversion screen of its own.
ShellAnswer ConvertValue(std::string_view value, bool complement, bool plain = false) {
  ShellRequest request;
  request.mode = ShellRequest::Mode::kConvert;
  request.complement = complement;
  request.plain = plain;
  SilentRun run(SilentScreen::kConversion);
  return ConvertLine(run, value, request);
}

TEST_P(ConvertLineTest, GivesTheScreensLines) {
  const ConvertCase& c = GetParam();
  const ShellAnswer answer = ConvertValue(c.value, c.complement);
  EXPECT_EQ(answer.status, c.status) << c.value << ": " << answer.message;
  EXPECT_EQ(c.status == kExitNormal ? answer.output : answer.message, c.lines) << c.value;
  if (c.status != kExitNormal) {
    EXPECT_EQ(answer.output, c.output) << c.value;
  }
}

// The last four lines are what the result fields show after the same keys.
TEST_P(ConvertLineTestOnKeys, IsWhatTheConversionScreenShowsForTheSameKeys) {
  const ConvertCase& c = GetParam();
  ScriptedScreens screens("<F10> " + std::string(c.keys) + (c.complement ? "" : " <Enter>"));
  ASSERT_EQ(screens.Status(), kScriptUsedUp);
  switch (c.status) {
    case kExitNormal: {
      std::string shown;
      for (const ResultLine& line : kResultLines) {
        // The binary text may run one column past its field.
        const ResultField& field = *line.field;
        shown += std::string(line.label) + " " + screens.ShownText(field.row, field.column, field.column + field.width) +
                 "\n";
      }
      EXPECT_EQ(screens.Beeps(), 0) << c.keys;
      EXPECT_TRUE(std::string_view(c.lines).ends_with(shown)) << c.keys << " shows\n" << shown;
      break;
    }
    case kMessage: EXPECT_EQ(screens.ShownText(21, 2, 78), c.lines) << c.keys; break;
    default: EXPECT_GT(screens.Beeps(), 0) << c.keys; break;
  }
}

// --plain: each value as other programs read it, in every base, the labels kept.
struct PlainCase {
  std::string_view value;
  bool complement;
  std::string_view lines;
};

const PlainCase kPlainCases[] = {
    {"1048575", false, "Decimal: 1048575\nHexadecimal: FFFFF\nBinary: 11111111111111111111\nOctal: 3777777\n"},
    {"-1", false, "Decimal: -1\nHexadecimal: FFFF\nBinary: 1111111111111111\nOctal: 177777\n"},
    {"0", false, "Decimal: 0\nHexadecimal: 0\nBinary: 0000\nOctal: 0\n"},
    {"0x1f", false, "Decimal: 31\nHexadecimal: 1F\nBinary: 00011111\nOctal: 37\n"},
    {"0b101", false, "Decimal: 5\nHexadecimal: 5\nBinary: 0101\nOctal: 5\n"},
    {"0o17", true,
     "Decimal: 15\nHexadecimal: F\nBinary: 1111\nOctal: 17\n"
     "Decimal: -15\nHexadecimal: FFF1\nBinary: 1111111111110001\nOctal: 177761\n"},
};

class ConvertLinePlainTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(ConvertLinePlainTest, PrintsEachValueInItsPlainForm) {
  const PlainCase& c = GetParam();
  const ShellAnswer answer = ConvertValue(c.value, c.complement, true);
  EXPECT_EQ(answer.status, kExitNormal) << answer.message;
  EXPECT_EQ(answer.output, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Values, ConvertLinePlainTest, ::testing::ValuesIn(kPlainCases),
                         [](const ::testing::TestParamInfo<PlainCase>& case_info) {
                           return testing::TextName(case_info.param.value) + (case_info.param.complement ? "_complement" : "");
                         });

INSTANTIATE_TEST_SUITE_P(Values, ConvertLineTest, ::testing::ValuesIn(kConvertCases), CaseName);

INSTANTIATE_TEST_SUITE_P(Values, ConvertLineTestOnKeys, ::testing::ValuesIn(KeyedCases(kConvertCases)), CaseName);

}  // namespace
}  // namespace tallywick
