/*
 * Builds the options for running the program on a pseudo-terminal and steps it to a screen by
 * watching its output. Finding a page's text is not enough: ReachPlace then waits until the
 * program sleeps for input, so the next key meets a finished page.
 */
#include "tests/faults/program_on_pty.h"

#include "tests/support/process_probe.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

const std::string& TallywickPath() {
  static const std::string path = TALLYWICK_PATH;
  return path;
}

PtyOptions TallywickOptions(int esc_delay) {
  PtyOptions options;
  options.argv = {TallywickPath()};
  if (esc_delay > 0) options.environment.push_back("ESCDELAY=" + std::to_string(esc_delay));
  return options;
}

bool WaitUntilWaitingForKey(PtyProgram& run) {
  return run.PumpUntil([&] { return ProbeWaitState(run.Pid()) == WaitState::kWaitingForInput; }, kDeadline);
}

bool ReachPlace(PtyProgram& run, Place place) {
  if (!run.WaitForText("Press any key")) return false;
  // Searching from here keeps text sent before the key from counting as the answer to it.
  const std::size_t title_end = run.Output().size();
  run.Type("x");
  if (!run.WaitForText("Calculator Program", title_end) || !WaitUntilWaitingForKey(run)) return false;
  if (place == Place::kCalculator) return true;
  const std::size_t calculator_end = run.Output().size();
  run.Type("\033[21~");  // F10
  return run.WaitForText("Enter Choice", calculator_end) && WaitUntilWaitingForKey(run);
}

}  // namespace tallywick::testing
