// The whole program on a real terminal (tmux): the title, the calculator
// screen after a key, Esc ending the run with the terminal given back; and
// the program refusing to run without a terminal, and ending when its
// terminal goes away.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "console/exit_status.h"
#include "tests/support/pty_program.h"
#include "tests/terminal/recorded_run.h"
#include "tests/terminal/subprocess.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

const std::string kTallywick = TALLYWICK_PATH;

bool RowHas(const Lines& lines, int row, std::string_view text) {
  return static_cast<int>(lines.size()) >= row && lines[row - 1].find(text) != std::string::npos;
}

class ProgramTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramTest, TitleThenCalculatorThenEscEndsWithTheTerminalGivenBack) {
  RecordedRun run;
  TmuxSession session(run.Command(GetParam(), kTallywick));
  ASSERT_TRUE(session.WaitForScreen([](const Lines& lines) {
    return RowHas(lines, 25, "*** Press any key to continue ***");
  })) << session.Dump();
  const std::string_view term = GetParam();
  const bool alternate_screen = term != "linux" && term != "vt100";
  EXPECT_EQ(session.Format("#{alternate_on}"), alternate_screen ? "1" : "0");
  if (term != "vt100") {  // vt100 cannot hide it
    EXPECT_EQ(session.Format("#{cursor_flag}"), "0");
  }
  // The console's kmous means a mouse daemon: no reports asked for there.
  EXPECT_EQ(session.Format("#{mouse_standard_flag} #{mouse_sgr_flag}"), alternate_screen ? "1 1" : "0 0");

  session.SendKeys({"x"});
  ASSERT_TRUE(session.WaitForScreen([](const Lines& lines) {
    return RowHas(lines, 1, "Calculator Program");
  })) << session.Dump();

  session.SendKeys({"Escape"});
  const auto status = run.WaitForStatus();
  ASSERT_TRUE(status.has_value()) << session.Dump();
  EXPECT_EQ(*status, kExitNormal);
  EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
  if (alternate_screen) {
    EXPECT_TRUE(session.WaitForRowToBe(1, "BEFORE RUN")) << session.Dump();  // the main screen is back
  } else {
    // Nothing of the page is left: the pane holds only what the shell
    // printed after the end, from the top left.
    EXPECT_TRUE(session.WaitForScreen([](const Lines& lines) { return HoldsOnlyShellLines(lines, "AFTER RUN 0"); }))
        << session.Dump();
  }
  EXPECT_EQ(session.Format("#{alternate_on}"), "0");
  EXPECT_EQ(session.Format("#{cursor_flag}"), "1");
  EXPECT_EQ(session.Format("#{mouse_standard_flag} #{mouse_sgr_flag}"), "0 0");
}

INSTANTIATE_TEST_SUITE_P(Terms, ProgramTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "linux", "vt100"),
                         [](const auto& case_info) { return TermTestName(case_info.param); });

// --no-mouse asks the terminal for nothing: its own use of the mouse stays.
TEST(NoMouseTest, NoMouseReportsAreAskedFor) {
  TmuxSession session(PaneCommand("xterm-256color", ShellQuote(kTallywick) + " --no-mouse"));
  ASSERT_TRUE(session.WaitForScreen([](const Lines& lines) {
    return RowHas(lines, 25, "*** Press any key to continue ***");
  })) << session.Dump();
  session.SendKeys({"x"});
  ASSERT_TRUE(session.WaitForScreen([](const Lines& lines) { return RowHas(lines, 1, "Calculator Program"); }))
      << session.Dump();
  EXPECT_EQ(session.Format("#{mouse_standard_flag} #{mouse_sgr_flag}"), "0 0");
}

TEST(NoTerminalTest, StandardInputNotATerminalIsStatus2WithAMessage) {
  const CommandResult result = RunCommand({kTallywick});
  EXPECT_EQ(result.ExitStatus(), kExitUsage);
  EXPECT_NE(result.err.find("terminal"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

// The terminal closed under the program (SIGHUP ignored, as under nohup):
// it ends with kExitTerminalClosed.
TEST(HangupTest, TheProgramEndsWithStatus3WhenTheTerminalGoesAway) {
  PtyOptions options;
  options.argv = {kTallywick};
  options.ignore_hangup = true;
  PtyProgram run(options);
  ASSERT_TRUE(run.WaitForText("Press any key")) << run.Output();
  run.CloseTerminal();
  const std::optional<Ending> ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end when its terminal went away";
  ASSERT_TRUE(WIFEXITED(ending->wait_status)) << DescribeStatus(ending->wait_status);
  EXPECT_EQ(WEXITSTATUS(ending->wait_status), kExitTerminalClosed);
}

}  // namespace
}  // namespace tallywick::testing
