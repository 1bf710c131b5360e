// The ending signals on a real terminal: the four a user sends most while
// the program waits for a key, while it shows the notice of a terminal too
// small, while it works through a long burst of keys typed ahead, and while
// it is stuck writing to a terminal that has stopped reading; every other
// signal whose default action ends a process while it waits.  Each time the
// terminal is given back (modes as found, the alternate screen left, the
// cursor shown), the program dies by that very signal, and nothing of it is
// left.  A terminal that is never read again does not hold the end up; a
// signal ignored when the program started stays ignored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <tuple>
#include <vector>

#include "console/exit_status.h"
#include "tests/faults/fault_moments.h"
#include "tests/support/pty_program.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/terminal_state.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

// After the end: the modes as they were found, and the bytes sent since the
// signal leave the alternate screen, show the cursor and switch mouse
// reports off; nothing of the program is left.
void ExpectGivenBack(const PtyProgram& run, std::size_t before_signal) {
  const auto modes = run.ModesNow();
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(ModesDifference(run.ModesBefore(), *modes), "");
  const ScreenState state = StateAfter(run.Output(), {true, false, true});
  const std::string tail = run.Output().substr(before_signal, 200);
  EXPECT_FALSE(state.alternate_screen) << tail;
  EXPECT_TRUE(state.cursor_shown) << tail;
  EXPECT_FALSE(state.mouse_reports) << tail;
  EXPECT_TRUE(run.NothingLeft());
}

class SignalFault : public ::testing::TestWithParam<std::tuple<int, Moment>> {};

TEST_P(SignalFault, GivesTheTerminalBackAndDiesByTheSignal) {
  const auto [signal, moment] = GetParam();
  PtyProgram run(TallywickOptions());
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
  EXPECT_TRUE(StateAfter(run.Output().substr(0, before_signal)).mouse_reports);
  ExpectGivenBack(run, before_signal);
  EXPECT_EQ(run.ErrorOutput(), "");
}

// Keys typed while the program could not read them (stopped) are dropped
// when a signal ends it, not left for the shell to run.
TEST(SignalFaultInput, UnreadKeysAreDroppedWhenASignalEndsTheProgram) {
  PtyProgram run(TallywickOptions());
  ASSERT_TRUE(ReachMoment(run, Moment::kStopped));
  run.Type("12+");
  // The terminal hands typed bytes on a little later: wait until they wait.
  ASSERT_TRUE(run.PumpUntil([&] { return run.Unwritten() == 0 && run.UnreadInput() == 3; }, kDeadline))
      << run.UnreadInput() << " bytes unread";
  run.SignalGroup(SIGTERM);
  run.SignalGroup(SIGCONT);
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end";
  EXPECT_TRUE(WIFSIGNALED(ending->wait_status) && WTERMSIG(ending->wait_status) == SIGTERM)
      << DescribeStatus(ending->wait_status);
  EXPECT_EQ(run.UnreadInput(), 0u);
}

// A signal's name as a test's name: "TERM", "RTMIN", "RTMIN_plus_1".
std::string SignalName(int signal) {
  if (signal > SIGRTMIN && signal <= SIGRTMAX) return "RTMIN_plus_" + std::to_string(signal - SIGRTMIN);
  const char* name = sigabbrev_np(signal);
  return name != nullptr ? name : "RTMIN";
}

// Every other signal whose default action ends a process (signal(7)), but
// SIGKILL and SIGSTOP, which no program can catch.
std::vector<int> OtherEndingSignals() {
  std::vector<int> signals = {SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
                              SIGUSR2, SIGPIPE, SIGALRM,   SIGSTKFLT, SIGIO,   SIGXCPU, SIGXFSZ,
                              SIGVTALRM, SIGPROF, SIGPWR, SIGSYS};
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

// A terminal that stops reading and never reads again: the signal still
// ends the program, the frame it was stuck in is dropped, and the restore
// bytes are there when the terminal is read after the end.
class UnreadTerminal : public ::testing::TestWithParam<int> {};

TEST_P(UnreadTerminal, AnEndingSignalEndsTheProgramAndTheRestoreBytesWait) {
  const int signal = GetParam();
  PtyProgram run(TallywickOptions());
  ASSERT_TRUE(ReachMoment(run, Moment::kOutputStalled));
  const std::size_t before_signal = run.Output().size();
  run.SignalGroup(signal);
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end while its terminal was not read";
  EXPECT_TRUE(WIFSIGNALED(ending->wait_status) && WTERMSIG(ending->wait_status) == signal)
      << DescribeStatus(ending->wait_status);
  run.ResumeReading();
  run.ReadRest();
  ExpectGivenBack(run, before_signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, UnreadTerminal, ::testing::Values(SIGTERM, SIGXCPU, SIGSEGV),
                         [](const auto& case_info) { return SignalName(case_info.param); });

// Started with them ignored (as a parent may leave SIGPIPE or SIGUSR1), the
// program goes on ignoring them: it still answers keys and ends on Esc.
TEST(IgnoredSignals, SignalsIgnoredAtTheStartStayIgnored) {
  const std::vector<int> ignored = {SIGPIPE, SIGUSR1, SIGALRM, SIGXCPU, SIGRTMIN};
  PtyOptions options = TallywickOptions();
  options.ignored_signals = ignored;
  PtyProgram run(options);
  ASSERT_TRUE(ReachPlace(run, Place::kCalculator));
  for (int signal : ignored) run.SignalGroup(signal);
  const std::size_t before_key = run.Output().size();
  run.Type("7");
  EXPECT_TRUE(run.WaitForText("7", before_key)) << "the program no longer answers keys";
  ASSERT_TRUE(WaitUntilWaitingForKey(run));
  run.Type("\033");
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end on Esc";
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == kExitNormal)
      << DescribeStatus(ending->wait_status);
}

INSTANTIATE_TEST_SUITE_P(
    OtherEndingSignals, SignalFault,
    ::testing::Combine(::testing::ValuesIn(OtherEndingSignals()), ::testing::Values(Moment::kWaiting)),
    [](const auto& case_info) { return SignalName(std::get<0>(case_info.param)) + "_" + MomentName(std::get<1>(case_info.param)); });

INSTANTIATE_TEST_SUITE_P(
    EndingSignals, SignalFault,
    ::testing::Combine(::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                       ::testing::Values(Moment::kWaiting, Moment::kTooSmall, Moment::kBusy,
                                         Moment::kOutputStalled)),
    [](const auto& case_info) {
      return SignalName(std::get<0>(case_info.param)) + "_" + MomentName(std::get<1>(case_info.param));
    });

}  // namespace
}  // namespace tallywick::testing
