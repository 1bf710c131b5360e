// --rpn against the calculator itself: each line of words gives the X (and
// stack) it should, and every line a keyboard can type gives the same on the
// calculator screen when its keys are pressed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "console/exit_status.h"
#include "shell/rpn_run.h"
#include "tests/shell/scripted_screens.h"
#include "tests/support/case_name.h"

namespace tallywick {
namespace {

struct RpnCase {
  std::string_view words;
  std::string_view keys;  // the same line on the keyboard; "" where no key types it
  std::string_view x;     // the number text of X, or the message of a failed line
  std::string_view stack = "";  // levels 4 to 1 when they matter
  int status = kExitNormal;
};

constexpr int kMessage = kExitFatalError;  // the line shows an error message
constexpr int kUsage = kExitUsage;         // a bad word, or a key the entry refuses

const RpnCase kRpnCases[] = {
    // each basic operation
    {"2 3 +", "2 <Enter> 3 +", "5"},
    {"5 3 -", "5 <Enter> 3 -", "2"},
    {"6 7 *", "6 <Enter> 7 *", "42"},
    {"2 3 /", "2 <Enter> 3 /", ".6666666666666667"},
    {"12 sq", "12 <F3>", "144"},
    {"2 sqrt", "2 <Alt-F3>", "1.414213562373095"},
    {"2 10 pow", "2 <Enter> 10 <Shift-F3>", "1024"},
    {"27 3 root", "27 <Enter> 3 <Ctrl-F3>", "3"},
    {"5 chs", "5 <F4>", "-5"},
    {"5 chs abs", "5 <F4> <Alt-F4>", "5"},
    {"4 inv", "4 <Shift-F4>", ".25"},
    {"2 Sq 3 SQRT *", "2 <F3> 3 <Alt-F3> *", "6.928203230275509"},
    // the lift: after Enter a number replaces X, after an operation it pushes X
    {"5 3 + 2 *", "5 <Enter> 3 + 2 *", "16", "0 0 0 0"},
    {"5 enter 3 +", "5 <Enter> 3 +", "8", "0 0 0 0"},
    {"7 enter enter", "7 <Enter> <Enter>", "7", "0 0 7 7"},
    {"1 2 3 4 5 clear", "1 <Enter> 2 <Enter> 3 <Enter> 4 <Enter> 5 <Backspace>", "4", "1 1 2 3"},
    {"1 2 3 4 5 clear 9", "1 <Enter> 2 <Enter> 3 <Enter> 4 <Enter> 5 <Backspace> 9", "9", "1 2 3 4"},
    {"1 2 3 clst", "1 <Enter> 2 <Enter> 3 <Tab>", "3", "0 0 0 0"},
    {"1 2 3 4 5 roll", "1 <Enter> 2 <Enter> 3 <Enter> 4 <Enter> 5 <Shift-F2>", "4", "5 1 2 3"},
    {"1 2 3 4 5 roll 6", "1 <Enter> 2 <Enter> 3 <Enter> 4 <Enter> 5 <Shift-F2> 6", "6", "5 1 2 3"},
    {"1 2 swap 3", "1 <Enter> 2 <Alt-F2> 3", "3", "0 0 2 1"},
    // numbers the keyboard cannot type: X takes them as a typed number
    {"-5 3 +", "", "-2", "0 0 0 0"},
    {"2 -5 +", "", "-3", "0 0 0 0"},
    {"2 sq -5", "", "-5", "0 0 0 4"},
    {"6.022E23 2 *", "", "1.2044D+24"},
    {"+7", "", "7"},
    // the logical operations on negative and large values
    {"12 10 and", "12 <Enter> 10 <F5>", "8"},
    {"12 3 or", "12 <Enter> 3 <F6>", "15"},
    {"12 10 xor", "12 <Enter> 10 <F7>", "6"},
    {"0 not", "0 <F8>", "-1"},
    {"12 10 imp", "12 <Enter> 10 <Shift-F5>", "-5"},
    {"12 10 equ", "12 <Enter> 10 <Shift-F6>", "-7"},
    {"1 chs 255 and", "1 <F4> 255 <F5>", "255"},
    {"32767 not", "32767 <F8>", "-32768"},
    {"-32768 -1 xor", "", "32767"},
    {"32768 1 and", "32768 <Enter> 1 <F5>", "Out of Range", "", kMessage},
    {"-32769 not", "", "Out of Range", "", kMessage},
    // memories: store, recall, arithmetic, clearing
    {"5 sto 2 rcl 2 +", "5 <F1> 2 <F2> 2 +", "10"},
    {"10 sto 1 3 sto+ 1 rcl 1", "10 <F1> 1 3 <F1> + 1 <F2> 1", "13", "0 0 10 3"},
    {"10 sto 1 3 sto- 1 rcl 1", "10 <F1> 1 3 <F1> - 1 <F2> 1", "7"},
    {"10 sto 1 3 sto* 1 rcl 1", "10 <F1> 1 3 <F1> * 1 <F2> 1", "30"},
    {"10 sto 1 3 sto/ 1 rcl 1", "10 <F1> 1 3 <F1> / 1 <F2> 1", "3.333333333333333"},
    {"5 sto 6 clmem rcl 6", "5 <F1> 6 <Shift-Tab> <F2> 6", "0", "0 0 0 5"},
    {"0 sto/ 1", "0 <F1> / 1", "Division by Zero", "", kMessage},
    // every error the calculator raises
    {"1 0 /", "1 <Enter> 0 /", "Division by Zero", "", kMessage},
    {"0 inv", "0 <Shift-F4>", "Division by Zero", "", kMessage},
    {"0 1 chs pow", "0 <Enter> 1 <F4> <Shift-F3>", "Division by Zero", "", kMessage},
    {"2 chs sqrt", "2 <F4> <Alt-F3>", "Illegal Operation", "", kMessage},
    {"2 chs .5 pow", "2 <F4> .5 <Shift-F3>", "Illegal Operation", "", kMessage},
    {"9999999999999999 sq sq sq", "9999999999999999 <F3> <F3> <F3>", "Out of Range", "", kMessage},
    {"1.7E38 10 *", "", "Out of Range", "", kMessage},
    {"1.8E38", "", "Out of Range", "", kMessage},
    {"1 0 / 5 +", "", "Division by Zero", "", kMessage},  // the line ends at the error
    // the number texts at the ends of the range
    {"1.701411834604692E38", "", "1.701411834604692D+38"},
    {"2.938735877055719E-39", "", "2.938735877055719D-39"},
    {"1E-39", "", "0"},
    {"9999999999999999", "9999999999999999", "9999999999999999"},
    {"12345678.1234567", "12345678.1234567", "12345678.1234567"},
    {".5 chs", ".5 <F4>", "-.5"},
    // usage errors name the word and its position
    {"12345678901234567", "12345678901234567", "word 1 '12345678901234567': the calculator's entry refuses it", "",
     kUsage},
    {"1 12a3 +", "", "word 2 '12a3': not a number and not a word", "", kUsage},
    {"1 .", "", "word 2 '.': not a number and not a word", "", kUsage},
    {"1.5.3", "", "word 1 '1.5.3': not a number and not a word", "", kUsage},
    {"2 sto", "", "word 2 'sto': needs a memory number 1 to 6 after it", "", kUsage},
    {"2 sto 7", "", "word 3 '7': not a memory number 1 to 6", "", kUsage},
    {"2 rcl x", "", "word 3 'x': not a memory number 1 to 6", "", kUsage},
    {"1 \x1b[2J", "", "word 2 '\\x1b[2J': not a number and not a word", "", kUsage},  // no control byte in a message
};

// One line on a calculator of its own.
ShellAnswer RpnLine(std::string_view words, bool stack, bool plain = false) {
  ShellRequest request;
  request.mode = ShellRequest::Mode::kRpn;
  request.stack = stack;
  request.plain = plain;
  RpnRun run;
  return run.Line(words, request);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string CaseName(const ::testing::TestParamInfo<RpnCase>& info) { return testing::TextName(info.param.words); }

class RpnLineTest : public ::testing::TestWithParam<RpnCase> {};
class RpnLineTestOnKeys : public ::testing::TestWithParam<RpnCase> {};

TEST_P(RpnLineTest, GivesItsXAndStack) {
  const RpnCase& c = GetParam();
  const ShellAnswer answer = RpnLine(c.words, true);
  EXPECT_EQ(answer.status, c.status) << c.words << ": " << answer.message;
  if (c.status != kExitNormal) {
    EXPECT_EQ(answer.message, c.x) << c.words;
    EXPECT_EQ(answer.output, "") << c.words;
    return;
  }
  const std::vector<std::string> lines = Lines(answer.output);
  ASSERT_EQ(lines.size(), 5u) << answer.output;
  EXPECT_EQ(lines[4], c.x) << c.words;
  if (!c.stack.empty()) {
    EXPECT_EQ(lines[0] + " " + lines[1] + " " + lines[2] + " " + lines[3], c.stack) << c.words;
  }
  EXPECT_EQ(RpnLine(c.words, false).output, std::string(c.x) + "\n") << c.words;
}

TEST_P(RpnLineTestOnKeys, IsWhatTheCalculatorGivesForTheSameKeys) {
  const RpnCase& c = GetParam();
  ScriptedScreens screens(c.keys);
  ASSERT_EQ(screens.Status(), kScriptUsedUp);
  const Calculator& calculator = screens.ProgramOf().calculator();
  const CalcRegisters& r = calculator.State().registers;
  switch (c.status) {
    case kExitNormal: {
      EXPECT_EQ(screens.Beeps(), 0) << c.keys;
      std::string shown;
      for (int level = 4; level >= 1; --level) shown += PlainText(r.StackLevel(level)) + "\n";
      shown += PlainText(calculator.ShownX()) + "\n";
      EXPECT_EQ(RpnLine(c.words, true).output, shown) << c.keys;
      break;
    }
    case kMessage: EXPECT_EQ(screens.ShownText(18, 52, 75), c.x) << c.keys; break;
    default: EXPECT_GT(screens.Beeps(), 0) << c.keys; break;
  }
}

INSTANTIATE_TEST_SUITE_P(Words, RpnLineTest, ::testing::ValuesIn(kRpnCases), CaseName);

INSTANTIATE_TEST_SUITE_P(Words, RpnLineTestOnKeys, ::testing::ValuesIn(KeyedCases(kRpnCases)), CaseName);

}  // namespace
}  // namespace tallywick
