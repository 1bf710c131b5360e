// The program on a PtyProgram, brought to the place a test needs.
#pragma once

#include <string>

#include "tests/support/pty_program.h"
#include "tests/faults/key_oracle.h"

namespace tallywick::testing {

// The program under test.
const std::string& TallywickPath();

// Options for the program on an xterm-256color terminal.  `esc_delay` in
// milliseconds, 0 for the default.
PtyOptions TallywickOptions(int esc_delay = 0);

// Waits for the title page, presses a key, and waits until the calculator
// page has been sent and the program waits for the next key; for
// the conversion screen then F10 and the same.
bool ReachPlace(PtyProgram& run, Place place);

// Waits until the program sleeps in a system call that waits for input:
// with nothing left to read it waits for a key.
bool WaitUntilWaitingForKey(PtyProgram& run);

}  // namespace tallywick::testing
