// Whatever a line holds, each shell mode answers it with one of its three
// statuses: an answer and no message, or a message and no answer; and a
// filter's one program, started again for each line, answers every line as a
// program of its own would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculator/word_table.h"
#include "console/exit_status.h"
#include "shell/shell_lines.h"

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

void ExpectOneOfTheThreeAnswers(const ShellAnswer& answer, const std::string& line) {
  ASSERT_TRUE(answer.status == kExitNormal || answer.status == kExitFatalError || answer.status == kExitUsage) << line;
  EXPECT_EQ(answer.output.empty(), answer.status != kExitNormal) << line;
  EXPECT_EQ(answer.message.empty(), answer.status == kExitNormal) << line;
  EXPECT_EQ(answer.message.find('\n'), std::string::npos) << line;
}

TEST(RandomLinesTest, EachModeAnswersEveryLine) {
  for (const std::string& line : RandomLines(20000)) {
    ExpectOneOfTheThreeAnswers(RpnLine(line, line.size() % 2 == 0), line);
    ExpectOneOfTheThreeAnswers(ConvertLine(line, line.size() % 2 == 0), line);
  }
}

// The answer, and the console the line leaves: its pages, cell by cell, and
// the page shown, the output position and the colours.
void ExpectTheSameRun(const ShellAnswer& shared, const SilentRun& shared_run, const ShellAnswer& fresh,
                      const SilentRun& fresh_run, const std::string& line) {
  EXPECT_EQ(shared.status, fresh.status) << line;
  EXPECT_EQ(shared.output, fresh.output) << line;
  EXPECT_EQ(shared.message, fresh.message) << line;
  const Console& a = shared_run.ConsoleOf();
  const Console& b = fresh_run.ConsoleOf();
  for (int page = 0; page < kPageCount; ++page) EXPECT_TRUE(a.PageCells(page) == b.PageCells(page)) << line;
  EXPECT_EQ(a.ActivePage(), b.ActivePage()) << line;
  EXPECT_EQ(a.VisiblePage(), b.VisiblePage()) << line;
  EXPECT_EQ(a.CursorRow(), b.CursorRow()) << line;
  EXPECT_EQ(a.CursorColumn(), b.CursorColumn()) << line;
  EXPECT_EQ(a.CurrentAttribute(), b.CurrentAttribute()) << line;
}

// Nothing of a line (registers, memories, an entry left open, an error
// message on show, a refused key, the complement) reaches the next.
TEST(RandomLinesTest, OneProgramForAllLinesRunsAsAFreshOneForEach) {
  SilentRun shared_calculator(SilentScreen::kCalculator), shared_conversion(SilentScreen::kConversion);
  for (const std::string& line : RandomLines(3000)) {
    const bool option = line.size() % 2 == 0;
    SilentRun calculator(SilentScreen::kCalculator), conversion(SilentScreen::kConversion);
    ExpectTheSameRun(RpnLine(shared_calculator, line, option), shared_calculator, RpnLine(calculator, line, option),
                     calculator, line);
    ExpectTheSameRun(ConvertLine(shared_conversion, line, option), shared_conversion,
                     ConvertLine(conversion, line, option), conversion, line);
  }
}

}  // namespace
}  // namespace tallywick
