// What each copyable field of the screens copies, and what the whole screen
// copies: a value's plain form, the number the field stands for, on the
// frame the user sees.  The program runs on the scripted back-end.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "tests/support/key_script.h"
#include "tests/support/start_modes.h"

namespace tallywick::testing {
namespace {

// The program after the title page's key and then each key of `script` in a
// read of its own, waiting for the next; with no script at all, the title page.
class ProgramRun {
 public:
  ProgramRun(std::string_view script, const StartMode& mode, bool dismiss_title = true) {
    backend_.Attach(&console_);
    if (dismiss_title) backend_.TypeText("x");
    for (const KeyCode& key : ParseKeyScript(script)) backend_.Type({key});
    Program program(console_, ProgramOptions{mode.equipment_byte});
    EXPECT_EQ(program.Run(), kScriptUsedUp);
  }
  const Console& console() const { return console_; }

 private:
  ScriptedBackend backend_;
  Console console_{backend_};
};

struct FieldCase {
  const char* name;
  const char* keys;
  int row;
  int first_column;  // the field's cells, between the lines around it
  int last_column;
  const char* text;
};

// X in row 21 between the double lines (columns 50 to 75); stack levels 1 to
// 4 in rows 15, 13, 11, 9 (columns 51 to 78); M1 to M3 in row 5 and M4 to M6
// in row 3 (columns 2-26, 28-52, 54-78); conversion results in rows 15 and 17.
const FieldCase kFieldCases[] = {
    {"XAtTheStart", "", 21, 50, 75, "0"},
    {"XAfterAnOperation", "2 <Enter> 3 /", 21, 50, 75, "0.6666666666666667"},
    {"XNegative", "5 <F4>", 21, 50, 75, "-5"},
    {"XBeyondSixteenDigits", "4294967296 <Enter> *", 21, 50, 75, "1.844674407370955e+19"},
    // the entry's value, not its echo
    {"XDuringAnEntryWithLeadingZeros", "000123", 21, 50, 75, "123"},
    {"XDuringAnEntryOfAPointAlone", ".", 21, 50, 75, "0"},
    {"XDuringAnEntryWithTrailingZeros", "1.50", 21, 50, 75, "1.5"},
    {"XAfterDeleteInAnEntry", "1.57<Delete>", 21, 50, 75, "1.5"},
    {"StackLevelOne", "2 <Enter> 3", 15, 51, 78, "2"},
    {"StackLevelTwo", "2 <Enter> 3 <Enter> 4", 13, 51, 78, "2"},
    {"StackLevelFour", "1 <Enter> 2 <Enter> 3 <Enter> 4 <Enter> 5", 9, 51, 78, "1"},
    {"StackLevelThreeEmpty", "2 <Enter> 3", 11, 51, 78, "0"},
    // a memory shows a single with 7 digits and copies its whole double
    {"M1HoldsTwoThirds", "2 <Enter> 3 / <F1> 1", 5, 2, 26, "0.6666666666666667"},
    {"M3AfterMemoryArithmetic", "5 <F1> 3 2 <F1> + 3", 5, 54, 78, "7"},
    {"M5Negative", "5 <F4> <F1> 5", 3, 28, 52, "-5"},
    {"M6Clear", "", 3, 54, 78, "0"},
    {"M2AfterClearMemory", "5 <F1> 2 <Shift-Tab>", 5, 28, 52, "0"},
    {"M4AtAPrompt", "4 <F1> 4 <F2>", 3, 2, 26, "4"},
    // the conversion results as the shell's --plain prints them
    {"DecimalResult", "<F10> 1 1048575 <Enter>", 15, 21, 35, "1048575"},
    {"HexadecimalResult", "<F10> 1 1048575 <Enter>", 17, 25, 34, "FFFFF"},
    {"BinaryResult", "<F10> 1 31 <Enter>", 15, 53, 76, "00011111"},
    {"OctalResult", "<F10> 1 1048575 <Enter>", 17, 51, 61, "3777777"},
    {"HexadecimalTypedInSmallLettersInCapitals", "<F10> 2 00ff <Enter>", 17, 25, 34, "00FF"},
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// "<case>_<start mode>".
template <class Case>
std::string CaseAndModeName(const ::testing::TestParamInfo<std::tuple<Case, StartMode>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

class FieldCopy : public ::testing::TestWithParam<std::tuple<FieldCase, StartMode>> {};

TEST_P(FieldCopy, EveryCellOfTheFieldCopiesItsPlainValueAndTheLinesAroundItNothing) {
  const auto& [c, mode] = GetParam();
  const ProgramRun run(c.keys, mode);
  for (int column = c.first_column; column <= c.last_column; ++column) {
    EXPECT_EQ(run.console().CopyTextAt(c.row, column), std::optional<std::string>(c.text)) << "column " << column;
  }
  EXPECT_EQ(run.console().CopyTextAt(c.row, c.first_column - 1), std::nullopt);
  EXPECT_EQ(run.console().CopyTextAt(c.row, c.last_column + 1), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldCopy,
                         ::testing::Combine(::testing::ValuesIn(kFieldCases), ::testing::ValuesIn(kStartModes)),
                         CaseAndModeName<FieldCase>);

// Nothing else on the pages copies: the legends, the labels, the frame, the
// conversion screen's entry row and its empty results.
TEST(FieldCopyRules, OnlyTheValueFieldsCopy) {
  for (const StartMode& mode : kStartModes) {
    SCOPED_TRACE(mode.name);
    const ProgramRun calculator("2 <Enter> 3", mode);
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{
             {1, 35}, {3, 1}, {3, 27}, {4, 10}, {9, 48}, {15, 4}, {15, 79}, {20, 60}, {22, 60}, {25, 30}}) {
      EXPECT_EQ(calculator.console().CopyTextAt(row, column), std::nullopt) << row << "," << column;
    }
  }
  // Multi-page: the conversion page as drawn at the start, no result shown
  // yet, and an entry being typed.
  const ProgramRun conversion("<F10> 1 25", kStartModes[0]);
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{
           {3, 14}, {10, 56}, {10, 60}, {15, 13}, {15, 21}, {15, 60}, {17, 30}, {17, 55}}) {
    EXPECT_EQ(conversion.console().CopyTextAt(row, column), std::nullopt) << row << "," << column;
  }
}

struct ScreenCase {
  const char* name;
  const char* keys;
  const char* text;
};

const char kNoResults[] = "Decimal:\nHexadecimal:\nBinary:\nOctal:\n";

const ScreenCase kScreenCases[] = {
    {"CalculatorAtTheStart", "", "0"},
    {"CalculatorAfterAnOperation", "2 <Enter> 3 /", "0.6666666666666667"},
    {"CalculatorDuringAnEntry", "2 <Enter> 3 / 0012.50", "12.5"},
    {"CalculatorAtAMemoryPrompt", "7 <F1>", "7"},
    {"ConversionAfterADecimalEntry", "<F10> 1 1048575 <Enter>",
     "Decimal: 1048575\nHexadecimal: FFFFF\nBinary: 11111111111111111111\nOctal: 3777777\n"},
    {"ConversionAfterAComplement", "<F10> 1 1 <Enter> 5",
     "Decimal: -1\nHexadecimal: FFFF\nBinary: 1111111111111111\nOctal: 177777\n"},
    {"CalculatorAgainAfterTheConversionScreen", "6 <F10> 1 5 <Enter> <F10>", "6"},
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenCopy : public ::testing::TestWithParam<std::tuple<ScreenCase, StartMode>> {};

TEST_P(ScreenCopy, TheScreenCopiesItsValue) {
  const auto& [c, mode] = GetParam();
  EXPECT_EQ(ProgramRun(c.keys, mode).console().ScreenCopyText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCopy,
                         ::testing::Combine(::testing::ValuesIn(kScreenCases), ::testing::ValuesIn(kStartModes)),
                         CaseAndModeName<ScreenCase>);

TEST(ScreenCopyRules, TheTitleCopiesNothingAndAConversionScreenWithoutResultsItsLabels) {
  for (const StartMode& mode : kStartModes) {
    SCOPED_TRACE(mode.name);
    EXPECT_EQ(ProgramRun("", mode, false).console().ScreenCopyText(), "");
  }
  // Multi-page: the conversion page drawn at the start, no result shown yet.
  EXPECT_EQ(ProgramRun("<F10>", kStartModes[0]).console().ScreenCopyText(), kNoResults);
}

}  // namespace
}  // namespace tallywick::testing
