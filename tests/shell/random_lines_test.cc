// Whatever a line holds, each shell mode answers it with one of its three
// statuses: an answer and no message, or a message and no answer; the words
// run without keys give exactly what the calculator screen gives for the
// same keys; and a filter's one run, started again for each line, answers
// every line as a run of its own would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/word_table.h"
#include "console/exit_status.h"
#include "shell/rpn_run.h"
#include "shell/shell_lines.h"
#include "tests/shell/screens_rpn_line.h"

namespace tallywick {
namespace {

// Lines of words, numbers, pieces of both and stray bytes, from a fixed seed.
std::vector<std::string> RandomLines(int count) {
  std::mt19937 random(13);
  std::vector<std::string> pieces = {"0",  "1",   "7",    "65535", "-32768", "1E38", "1.8E38", "1e-40", ".",
                                     "-",  "+",   "0x1F", "0b1",   "0o7",    "9999999999999999", "1.5.",
                                     "E",  "sto", "\t",   "\x01",  "\xff",   "12a3", "  "};
  for (const CalcWord& word : kWordTable) pieces.emplace_back(word.word);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 12), byte(0, 255), coin(0, 9);
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string line;
    for (int i = length(random); i > 0; --i) {
      line += coin(random) == 0 ? std::string(1, static_cast<char>(byte(random))) : pieces[pick(random)];
      if (coin(random) != 0) line += ' ';
    }
    lines.push_back(line);
  }
  return lines;
}

// Lines that mostly run to their end or to an error of the calculator:
// numbers typed and given (whole, fractions, signs, exponents, the ends of
// the range, the entry's limit), every word with its memory number, and now
// and then a bad word.
std::vector<std::string> WordLines(int count) {
  std::mt19937 random(20);
  std::vector<std::string> pieces = {"0",     "1",      "2",        "7",      "10",     "0.5",   ".25",
                                     "3.",    "65535",  "32767",    "-32768", "-1",     "-2.5",  "1E10",
                                     "1e-39", "1.7E38", "6.022E23", "+7",     "1.8E38", "1e-45", "12345678.1234567",
                                     "9999999999999999", "12345678901234567", "00012", "1 0 /", "bad"};
  for (const CalcWord& word : kWordTable) {
    for (int memory = 1; memory <= (word.TakesMemoryNumber() ? 6 : 1); ++memory) {
      pieces.push_back(std::string(word.word) + (word.TakesMemoryNumber() ? " " + std::to_string(memory) : ""));
    }
  }
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 16);
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string line;
    for (int i = length(random); i > 0; --i) line += pieces[pick(random)] + " ";
    lines.push_back(line);
  }
  return lines;
}

ShellRequest Request(ShellRequest::Mode mode, bool option, bool plain) {
  ShellRequest request;
  request.mode = mode;
  request.stack = mode == ShellRequest::Mode::kRpn && option;
  request.complement = mode == ShellRequest::Mode::kConvert && option;
  request.plain = plain;
  return request;
}

void ExpectOneOfTheThreeAnswers(const ShellAnswer& answer, const std::string& line, bool output_on_error = false) {
  ASSERT_TRUE(answer.status == kExitNormal || answer.status == kExitFatalError || answer.status == kExitUsage) << line;
  if (!output_on_error) {
    EXPECT_EQ(answer.output.empty(), answer.status != kExitNormal) << line;
  }
  EXPECT_EQ(answer.message.empty(), answer.status == kExitNormal) << line;
  EXPECT_EQ(answer.message.find('\n'), std::string::npos) << line;
}

TEST(RandomLinesTest, EachModeAnswersEveryLine) {
  RpnRun rpn;
  SilentRun conversion(SilentScreen::kConversion);
  for (const std::string& line : RandomLines(20000)) {
    const bool option = line.size() % 2 == 0;
    ExpectOneOfTheThreeAnswers(rpn.Line(line, Request(ShellRequest::Mode::kRpn, option, false)), line);
    // A complement out of range keeps the value's lines before its message.
    const ShellRequest convert = Request(ShellRequest::Mode::kConvert, option, false);
    ExpectOneOfTheThreeAnswers(ConvertLine(conversion, line, convert), line, convert.complement);
  }
}

void ExpectSameAnswer(const ShellAnswer& a, const ShellAnswer& b, const std::string& line) {
  EXPECT_EQ(a.status, b.status) << line << ": " << a.message << " / " << b.message;
  EXPECT_EQ(a.output, b.output) << line;
  EXPECT_EQ(a.message, b.message) << line;
}

void ExpectSameRegisters(const CalcRegisters& words, const CalcRegisters& screens, const std::string& line) {
  EXPECT_TRUE(words.register_x == screens.register_x) << line;
  for (int level = 1; level <= 4; ++level) EXPECT_TRUE(words.StackLevel(level) == screens.StackLevel(level)) << line;
  for (int memory = 1; memory <= 6; ++memory) {
    EXPECT_TRUE(words.MemoryRegister(memory) == screens.MemoryRegister(memory)) << line;
  }
  EXPECT_EQ(words.lift_flag, screens.lift_flag) << line;
}

// The words without keys against the keys pressed on the calculator screen:
// the same answer (values, messages, statuses) for every line, and after a
// good line the same registers, the memories and the lift flag included.
TEST(RandomLinesTest, TheWordsGiveWhatTheCalculatorScreenGives) {
  RpnRun words;
  SilentRun screens(SilentScreen::kCalculator);
  std::vector<std::string> lines = WordLines(20000);
  const std::vector<std::string> random = RandomLines(5000);
  lines.insert(lines.end(), random.begin(), random.end());
  int good = 0, messages = 0, usage = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const ShellRequest request = Request(ShellRequest::Mode::kRpn, n % 2 == 0, n % 3 == 0);
    const ShellAnswer fast = words.Line(line, request);
    const ShellAnswer keyed = ScreensRpnLine(screens, line, request);
    ExpectSameAnswer(fast, keyed, line);
    if (fast.status == kExitNormal && keyed.status == kExitNormal) {
      ExpectSameRegisters(words.CalculatorOf().RegistersToKeep(), screens.ProgramOf().calculator().RegistersToKeep(), line);
    }
    good += fast.status == kExitNormal;
    messages += fast.status == kExitFatalError;
    usage += fast.status == kExitUsage;
  }
  // The lines reach every ending, each many times.
  EXPECT_GT(good, 3000);
  EXPECT_GT(messages, 3000);
  EXPECT_GT(usage, 3000);
}

// Nothing of a line (registers, memories, an entry left open, an error
// message on show, a refused key, the complement) reaches the next.
TEST(RandomLinesTest, OneRunForAllLinesAnswersAsAFreshOneForEach) {
  RpnRun shared_calculator;
  SilentRun shared_conversion(SilentScreen::kConversion);
  std::vector<std::string> lines = RandomLines(2000);
  const std::vector<std::string> words = WordLines(1000);
  lines.insert(lines.end(), words.begin(), words.end());
  for (const std::string& line : lines) {
    const bool option = line.size() % 2 == 0;
    const ShellRequest rpn = Request(ShellRequest::Mode::kRpn, option, false);
    RpnRun calculator;
    ExpectSameAnswer(shared_calculator.Line(line, rpn), calculator.Line(line, rpn), line);
    ExpectSameRegisters(shared_calculator.CalculatorOf().RegistersToKeep(), calculator.CalculatorOf().RegistersToKeep(),
                        line);

    const ShellRequest convert = Request(ShellRequest::Mode::kConvert, option, false);
    SilentRun conversion(SilentScreen::kConversion);
    ExpectSameAnswer(ConvertLine(shared_conversion, line, convert), ConvertLine(conversion, line, convert), line);
    const Console& a = shared_conversion.ConsoleOf();
    const Console& b = conversion.ConsoleOf();
    for (int page = 0; page < kPageCount; ++page) EXPECT_TRUE(a.PageCells(page) == b.PageCells(page)) << line;
    EXPECT_EQ(a.ActivePage(), b.ActivePage()) << line;
    EXPECT_EQ(a.VisiblePage(), b.VisiblePage()) << line;
    EXPECT_EQ(a.CursorRow(), b.CursorRow()) << line;
    EXPECT_EQ(a.CursorColumn(), b.CursorColumn()) << line;
    EXPECT_EQ(a.CurrentAttribute(), b.CurrentAttribute()) << line;
  }
}

}  // namespace
}  // namespace tallywick
