// The terminal closed under the program (our side of the pseudo-terminal
// closed, as when a terminal window is closed): while it waits for a key,
// while it works through keys typed ahead, while it is stuck writing to the
// terminal, and while it is stopped.  The kernel then sends SIGHUP: the
// program dies by it, or, with SIGHUP ignored (as under nohup), ends with
// kExitTerminalClosed.  Either way it ends at once without spinning on the dead
// terminal, reports nothing, and nothing of it is left.  (The modes cannot
// be compared afterwards: a terminal that has hung up answers no questions.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "console/exit_status.h"
#include "tests/faults/fault_moments.h"
#include "tests/faults/program_on_pty.h"
#include "tests/support/pty_program.h"

namespace tallywick::testing {
namespace {

// Far more than ending takes; a program spinning on the dead terminal until
// the deadline would use about all of it.
constexpr double kCpuSecondsToEnd = 2.0;

struct HangupCase {
  const char* name;
  Moment moment;
  bool ignore_hangup;
};

void PrintTo(const HangupCase& c, std::ostream* os) { *os << c.name; }

void ExpectEndedByTheHangup(const HangupCase& c) {
  PtyOptions options = TallywickOptions();
  options.ignore_hangup = c.ignore_hangup;
  PtyProgram run(options);
  ASSERT_TRUE(ReachMoment(run, c.moment));
  const double cpu_before = run.CpuSeconds();
  run.CloseTerminal();
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end when its terminal went away";
  if (c.moment == Moment::kBusy) {
    EXPECT_FALSE(BurstFinished(run)) << "the keys were all done before the terminal closed";
  }

  const int status = ending->wait_status;
  const bool closed_status = WIFEXITED(status) && WEXITSTATUS(status) == kExitTerminalClosed;
  const bool hangup_death = WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP;
  if (c.ignore_hangup) {
    EXPECT_TRUE(closed_status) << DescribeStatus(status);
  } else {
    EXPECT_TRUE(closed_status || hangup_death) << DescribeStatus(status);
  }
  EXPECT_LT(ending->cpu_seconds - cpu_before, kCpuSecondsToEnd);
  EXPECT_TRUE(run.NothingLeft());
  EXPECT_EQ(run.ErrorOutput(), "");
}

class HangupFault : public ::testing::TestWithParam<HangupCase> {};

TEST_P(HangupFault, TheProgramEndsAtOnceAndLeavesNothing) { ExpectEndedByTheHangup(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Moments, HangupFault,
    ::testing::Values(HangupCase{"Waiting", Moment::kWaiting, false},
                      HangupCase{"WaitingWithHangupIgnored", Moment::kWaiting, true},
                      HangupCase{"Busy", Moment::kBusy, false},
                      HangupCase{"BusyWithHangupIgnored", Moment::kBusy, true},
                      HangupCase{"OutputStalled", Moment::kOutputStalled, false},
                      HangupCase{"OutputStalledWithHangupIgnored", Moment::kOutputStalled, true},
                      HangupCase{"Stopped", Moment::kStopped, false},
                      // The kernel's SIGCONT after the hangup wakes the program,
                      // which must see that its terminal has gone before it sets
                      // raw mode again on the dead line.
                      HangupCase{"StoppedWithHangupIgnored", Moment::kStopped, true}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace tallywick::testing
