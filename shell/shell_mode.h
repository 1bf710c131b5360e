// The shell modes: one line from the command line, or every line of standard
// input in turn.  Needs no terminal.
#pragma once

#include "app/options.h"

namespace tallywick {

// Answers the request on standard output and standard error; returns the
// exit status: that of the line, or in filter mode that of the worst line
// (2 over 1 over 0).
int RunShell(const ShellRequest& request);

}  // namespace tallywick
