// The four ending signals on a real terminal: while the program waits for a
// key, while it shows the notice of a terminal too small, while it works
// through a long burst of keys typed ahead, and while it is stuck writing to
// a terminal that has stopped reading (the signal then takes effect as soon
// as the terminal reads again).  Each time the terminal is given back (modes
// as found, the alternate screen left, the cursor shown), the program dies
// by that very signal, and nothing of it is left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <tuple>

#include "tests/faults/fault_moments.h"
#include "tests/faults/fault_pty.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/terminal_state.h"

namespace tallywick::testing {
namespace {

class SignalFault : public ::testing::TestWithParam<std::tuple<int, Moment>> {};

TEST_P(SignalFault, GivesTheTerminalBackAndDiesByTheSignal) {
  const auto [signal, moment] = GetParam();
  FaultPty run(TallywickOptions());
  ASSERT_TRUE(ReachMoment(run, moment));
  const std::size_t before_signal = run.Output().size();
  run.SignalGroup(signal);
  run.ResumeReading();
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end";
  if (moment == Moment::kBusy) {
    EXPECT_FALSE(BurstFinished(run)) << "the keys were all done before the signal";
  }

  EXPECT_TRUE(WIFSIGNALED(ending->wait_status) && WTERMSIG(ending->wait_status) == signal)
      << DescribeStatus(ending->wait_status);
  const auto modes = run.ModesNow();
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(ModesDifference(run.ModesBefore(), *modes), "");
  EXPECT_TRUE(StateAfter(run.Output().substr(0, before_signal)).mouse_reports);
  const ScreenState state = StateAfter(run.Output(), {true, false, true});
  const std::string tail = run.Output().substr(before_signal, 200);
  EXPECT_FALSE(state.alternate_screen) << tail;
  EXPECT_TRUE(state.cursor_shown) << tail;
  EXPECT_FALSE(state.mouse_reports) << tail;
  EXPECT_TRUE(run.NothingLeft());
  EXPECT_EQ(run.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    EndingSignals, SignalFault,
    ::testing::Combine(::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                       ::testing::Values(Moment::kWaiting, Moment::kTooSmall, Moment::kBusy,
                                         Moment::kOutputStalled)),
    [](const auto& info) {
      return std::string(sigabbrev_np(std::get<0>(info.param))) + "_" + MomentName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace tallywick::testing
