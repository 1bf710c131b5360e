#include "tests/faults/fault_moments.h"

#include <signal.h>
#include <sys/syscall.h>

#include <string>
#include <string_view>

#include "tests/faults/byte_sources.h"
#include "tests/faults/program_on_pty.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

namespace {

// Keys for a few seconds' work, the last of them F10.
constexpr std::size_t kBurstSize = 2 * 1024 * 1024;
constexpr std::size_t kTakenBeforeTheFault = 32 * 1024;
constexpr char kF10[] = "\033[21~";
constexpr std::string_view kConversionMenu = "Enter Choice";

// Each Ctrl-L redraws the whole page with the next frame: together more than
// a terminal's output buffer holds.
constexpr std::size_t kRedrawsToStall = 1024 * 1024;

::testing::AssertionResult Busy(PtyProgram& run) {
  run.Type(KeyBurst(kBurstSize, 6) + kF10);
  if (run.PumpUntil([&] { return run.Written() >= kTakenBeforeTheFault && run.State() == 'R'; }, kDeadline)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "never busy: written " << run.Written();
}

// Every read of Ctrl-Ls is answered with the whole page; with nobody reading
// them the pages fill the terminal's output buffer and the program's next
// write waits.
::testing::AssertionResult OutputStalled(PtyProgram& run) {
  run.StopReading();
  run.Type(std::string(kRedrawsToStall, '\f'));
  if (run.PumpUntil([&] { return run.BlockedInSystemCall() == SYS_write; }, kDeadline)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "never stalled: written " << run.Written() << ", state " << run.State();
}

::testing::AssertionResult TooSmall(PtyProgram& run) {
  run.Resize(40, 10);
  if (run.WaitForText("needs a terminal of 80 x 24") && WaitUntilWaitingForKey(run)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no notice: " << run.Output();
}

::testing::AssertionResult Stopped(PtyProgram& run) {
  run.SignalGroup(SIGSTOP);
  if (run.PumpUntil([&] { return run.State() == 'T'; }, kDeadline)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not stopped: state " << run.State();
}

}  // namespace

bool BurstFinished(const PtyProgram& run) { return run.Output().find(kConversionMenu) != std::string::npos; }

const char* MomentName(Moment moment) {
  switch (moment) {
    case Moment::kWaiting: return "Waiting";
    case Moment::kTooSmall: return "TooSmall";
    case Moment::kBusy: return "Busy";
    case Moment::kOutputStalled: return "OutputStalled";
    case Moment::kStopped: return "Stopped";
  }
  return "?";
}

::testing::AssertionResult ReachMoment(PtyProgram& run, Moment moment) {
  if (!ReachPlace(run, Place::kCalculator)) return ::testing::AssertionFailure() << run.Output();
  switch (moment) {
    case Moment::kWaiting: return ::testing::AssertionSuccess();
    case Moment::kTooSmall: return TooSmall(run);
    case Moment::kBusy: return Busy(run);
    case Moment::kOutputStalled: return OutputStalled(run);
    case Moment::kStopped: return Stopped(run);
  }
  return ::testing::AssertionFailure() << "no such moment";
}

}  // namespace tallywick::testing
