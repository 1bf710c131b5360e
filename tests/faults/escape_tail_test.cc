// The end of the program on a pseudo-terminal of our own, where what it does
// around its last key matters to the shell that follows.
//
// A lone Esc ends the program; should the rest of a key follow late (F10's
// ESC, then "[21~" after the Esc timeout, as over a slow link), it is read
// and dropped in one more Esc timeout, not typed at the shell's prompt: run
// as `stty raw; tallywick; dd`, the dd that follows reads only what is typed
// after the end.
//
// In an orphaned process group (here the program leads a session of its
// own, as under tmux or setsid) the system would discard a stop: Ctrl-Z then
// keeps the terminal as it is, and a Ctrl-C typed afterwards is only a key.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>

#include <optional>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/terminal_state.h"
#include "tests/support/process_probe.h"
#include "tests/support/pty_program.h"

namespace tallywick::testing {
namespace {

constexpr int kLongEscDelay = 2000;
constexpr char kShellReads[] = "SHELL READS:";
constexpr char kShellEnds[] = ":END";

// Blocked in a poll of one descriptor: the program's last wait, on the
// terminal alone (its waits for keys also watch its signal notes).
bool InFinalDrainWait(pid_t pid) {
  const std::optional<BlockedCall> call = BlockedCallOf(pid);
  if (!call) return false;
  const bool poll_call = call->number == SYS_ppoll
#ifdef SYS_poll
                         || call->number == SYS_poll
#endif
      ;
  return poll_call && call->arguments[1] == 1;
}

TEST(EscapeTail, AKeyTailThatComesAfterTheEndIsNotLeftForTheShell) {
  PtyOptions options = TallywickOptions(kLongEscDelay);
  // dd reads the terminal as a shell after the program would: raw, so that
  // it gets whatever is there, a line or not.
  options.argv = {"/bin/sh", "-c",
                  "stty raw -echo; \"$0\"; printf '" + std::string(kShellReads) +
                      "'; dd bs=64 count=1 2>/dev/null; printf '" + kShellEnds + "'",
                  TallywickPath()};
  PtyProgram run(options);
  ASSERT_TRUE(run.WaitForText("Press any key")) << run.Output();
  std::vector<pid_t> program;
  ASSERT_TRUE(run.PumpUntil([&] { return (program = ChildrenOf(run.Pid())).size() == 1; }));
  const pid_t pid = program.front();
  const std::size_t title_end = run.Output().size();
  run.Type("x");
  ASSERT_TRUE(run.WaitForText("Calculator Program", title_end));
  ASSERT_TRUE(run.PumpUntil([&] { return ProbeWaitState(pid) == WaitState::kWaitingForInput; }));

  run.Type("\033");
  ASSERT_TRUE(run.PumpUntil([&] { return InFinalDrainWait(pid); }))
      << "the program never waited on after deciding to end";
  run.Type("[21~");
  const std::optional<std::size_t> reads = run.WaitForText(kShellReads);
  ASSERT_TRUE(reads.has_value()) << "the program did not end";
  run.Type("Z");
  const std::optional<std::size_t> ends = run.WaitForText(kShellEnds, *reads);
  ASSERT_TRUE(ends.has_value()) << run.Output().substr(*reads);
  const std::size_t from = *reads + std::string(kShellReads).size();
  EXPECT_EQ(run.Output().substr(from, *ends - from), "Z");
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value());
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == 0)
      << DescribeStatus(ending->wait_status);
}

// Ctrl-Z is refused with the bell; the alternate screen is never left, the
// terminal never leaves raw mode, a Ctrl-C that follows is read as a key, and
// the program goes on to end on Esc.
TEST(OrphanedStop, CtrlZKeepsTheTerminalAndCtrlCIsOnlyAKey) {
  PtyProgram run(TallywickOptions());
  ASSERT_TRUE(ReachPlace(run, Place::kCalculator));
  const std::size_t before = run.Output().size();
  const auto expect_raw = [&] {
    const auto modes = run.ModesNow();
    ASSERT_TRUE(modes.has_value());
    EXPECT_EQ(modes->c_lflag & (ICANON | ISIG | ECHO), 0u) << "raw mode was left";
  };
  run.Type("\x1a");
  EXPECT_TRUE(run.PumpUntil([&] { return run.Output().find('\a', before) != std::string::npos; }))
      << "no bell for Ctrl-Z";
  expect_raw();
  run.Type("\x03");
  EXPECT_TRUE(run.PumpUntil([&] { return run.Unwritten() == 0 && run.UnreadInput() == 0; }));
  EXPECT_TRUE(WaitUntilWaitingForKey(run)) << "state " << run.State();
  expect_raw();
  const ScreenState state = StateAfter(run.Output().substr(before), {true, false, true});
  EXPECT_TRUE(state.alternate_screen);
  EXPECT_TRUE(state.mouse_reports);
  EXPECT_TRUE(WaitUntilWaitingForKey(run));
  run.Type("\033");
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end on Esc";
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == kExitNormal)
      << DescribeStatus(ending->wait_status);
}

}  // namespace
}  // namespace tallywick::testing
