// One line of each shell mode, answered by the screens' own code.
#pragma once

#include <string_view>

#include "shell/shell_answer.h"
#include "shell/silent_run.h"

namespace tallywick {

// --rpn: the words on a fresh calculator; the output is the number text of
// X ("16", "-5", ".6666666666666667"), or with `stack` the four levels
// (level 4 first) and X, one per line.
ShellAnswer RpnLine(std::string_view line, bool stack);

// --convert: the value (blanks around it left out) typed on the conversion screen's entry for its base
// (decimal "255" or "-1", hexadecimal "0x1F", binary "0b1011", octal "0o17");
// the output is the four result lines "Decimal: 255." ... as the screen shows
// them, and with `complement` the four after the two's complement as well.
ShellAnswer ConvertLine(std::string_view line, bool complement);

// The same on `run` (one on the calculator for RpnLine, on the conversion
// screen for ConvertLine), restarted for the line: a filter answers all its
// lines on one program.  The overloads above run a program of their own.
ShellAnswer RpnLine(SilentRun& run, std::string_view line, bool stack);
ShellAnswer ConvertLine(SilentRun& run, std::string_view line, bool complement);

}  // namespace tallywick
