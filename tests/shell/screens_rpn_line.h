// --rpn the long way, for comparison: the keys a user presses for each word
// of a line, pressed on the calculator screen of the whole program on the
// silent back-end (started once, each line on a copy of the program as it
// first waited for a key), the answer read from the screen's own state.
// The shell's RpnRun must give the same answer for every line.
#pragma once

#include <string_view>

#include "app/options.h"
#include "shell/shell_answer.h"
#include "shell/silent_run.h"

namespace tallywick {

// `run` is a run on the calculator; it is restarted for the line.
ShellAnswer ScreensRpnLine(SilentRun& run, std::string_view line, const ShellRequest& request);

}  // namespace tallywick
