// The calculator in tmux, typed with real keys: what a user sees in the X
// field, the stack and the memories, and an error message in reverse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

class CalculatorOnATerminal : public ::testing::Test {
 protected:
  CalculatorOnATerminal() : session(PaneCommand("xterm-256color", ShellQuote(TALLYWICK_PATH))) {}

  void SetUp() override {
    ASSERT_TRUE(session.WaitForRow(25, "                       *** Press any key")) << session.Dump();
    session.SendKeys({"x"});
    ASSERT_TRUE(session.WaitForRow(1, "                             Calculator Program")) << session.Dump();
  }

  // Waits until the columns hold `text`.
  bool WaitForText(int row, int column, const std::string& text) {
    return session.WaitForScreen([&](const Lines& lines) {
      return PaneColumns(lines, row, column, static_cast<int>(text.size())) == text;
    });
  }

  TmuxSession session;
};

// 8 Enter 3 Ctrl-F3 takes the cube root (2); "100" with Delete types 10,
// which pushes the 2; Alt-F2 swaps them, Shift-F2 rolls the 2 to the top of
// the stack and 10 into X; F1 1 stores 10 in M1 and Shift-Tab clears it.
TEST_F(CalculatorOnATerminal, ATypicalCalculation) {
  session.SendKeys({"8", "Enter", "3", "C-F3"});
  ASSERT_TRUE(WaitForText(21, 52, " 2.  ")) << session.Dump();
  session.SendKeys({"1", "0", "0", "DC"});
  ASSERT_TRUE(WaitForText(21, 52, "  10. ")) << session.Dump();
  ASSERT_TRUE(WaitForText(15, 52, " 2.  ")) << session.Dump();
  session.SendKeys({"M-F2"});
  ASSERT_TRUE(WaitForText(15, 52, " 10. ")) << session.Dump();
  ASSERT_TRUE(WaitForText(21, 52, " 2.  ")) << session.Dump();
  session.SendKeys({"S-F2", "F1", "1"});
  ASSERT_TRUE(WaitForText(5, 9, "  10.")) << session.Dump();
  // The rows below the memories may still be on their way.
  EXPECT_TRUE(session.WaitForScreen([](const Lines& lines) {
    return PaneColumns(lines, 21, 52, 6) == " 10.  " && PaneColumns(lines, 15, 52, 5) == " 0.  " &&
           PaneColumns(lines, 9, 52, 5) == " 2.  ";
  })) << session.Dump();
  session.SendKeys({"BTab"});
  ASSERT_TRUE(WaitForText(5, 9, "0.   ")) << session.Dump();
}

TEST_F(CalculatorOnATerminal, DivisionByZeroShowsItsMessageInReverse) {
  session.SendKeys({"5", "Enter", "0", "/"});
  ASSERT_TRUE(WaitForText(18, 52, " Division by Zero ")) << session.Dump();
  // The typed 0 stays in the X field, below the message.
  ASSERT_TRUE(session.WaitForScreen([](const Lines& lines) {
    return PaneColumns(lines, 21, 52, 3) == " 0 " && PaneColumns(lines, 15, 52, 4) == " 5. ";
  })) << session.Dump();
  // The message is drawn in reverse video over the normal colours (black on
  // light grey, and still highlighted where the terminal shows no colours).
  const Lines coloured = session.ScreenWithAttributes();
  const std::string& row = coloured[17];
  const std::size_t message = row.find(" Division by Zero ");
  ASSERT_NE(message, std::string::npos);
  const std::size_t escape = row.rfind("\x1b[", message);
  ASSERT_NE(escape, std::string::npos);
  const std::string before = row.substr(0, message);
  const bool reverse = before.ends_with("\x1b[7m\x1b[37m") || before.ends_with("\x1b[7m");
  EXPECT_TRUE(reverse) << row;
  // The next key blanks it.
  session.SendKeys({"7"});
  ASSERT_TRUE(WaitForText(18, 52, std::string(18, ' '))) << session.Dump();
}

}  // namespace
}  // namespace tallywick::testing
