// The shell modes: one line from the command line, or every line of standard
// input in turn.  Needs no terminal.
#pragma once

#include <optional>

#include "app/options.h"
#include "calculator/calculator_state.h"

namespace tallywick {

// The calculator's registers across a shell run of --rpn (--keep): every line
// starts from `start`; `end` has the registers after the last line, when that
// line was answered (a failed line leaves them as they were).
struct ShellRegisters {
  CalcRegisters start;
  std::optional<CalcRegisters> end;
};

// Answers the request on standard output and standard error; returns the
// exit status: that of the line, or in filter mode that of the worst line
// (2 over 1 over 0).  With `registers`, the calculator starts from and ends
// with them.
int RunShell(const ShellRequest& request, ShellRegisters* registers = nullptr);

}  // namespace tallywick
