// The notice of a terminal too small, on a pseudo-terminal of our own: a key
// typed there rings the bell and is dropped; Esc ends the program with status
// 0 and the terminal given back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "console/exit_status.h"
#include "tests/faults/fault_moments.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/terminal_state.h"
#include "tests/support/pty_program.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

TEST(TooSmallNotice, AKeyRingsAndEscEndsTheProgram) {
  PtyProgram run(TallywickOptions(50));
  ASSERT_TRUE(ReachMoment(run, Moment::kTooSmall));
  const std::size_t start = run.Output().size();
  run.Type("7");
  EXPECT_TRUE(run.PumpUntil([&] { return run.Output().find('\a', start) != std::string::npos; }, kDeadline));
  run.Type("\033");
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "Esc did not end the program";
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == kExitNormal)
      << DescribeStatus(ending->wait_status);
  const auto modes = run.ModesNow();
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(ModesDifference(run.ModesBefore(), *modes), "");
  const ScreenState state = StateAfter(run.Output());
  EXPECT_FALSE(state.alternate_screen);
  EXPECT_TRUE(state.cursor_shown);
  EXPECT_FALSE(state.mouse_reports);
}

}  // namespace
}  // namespace tallywick::testing
