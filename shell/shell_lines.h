// One value of --convert, answered by the conversion screen's own code.
#pragma once

#include <string_view>

#include "app/options.h"
#include "shell/shell_answer.h"
#include "shell/silent_run.h"

namespace tallywick {

// The value (blanks around it left out) typed on the conversion screen's
// entry for its base (decimal "255" or "-1", hexadecimal "0x1F", binary
// "0b1011", octal "0o17") of `run`, a run on the conversion screen restarted
// for the value.  A binary value of 1 to 20 digits is taken as if padded
// with zeros on the left to whole groups of four ("0b101" is 5), where the
// screen's entry asks for whole groups.  The output is the four result
// lines "Decimal: 255." ... as the screen shows them (with request.plain
// each value in its plain form), and with request.complement the four after
// the two's complement as well; a complement out of range keeps the value's
// four lines before its message.
ShellAnswer ConvertLine(SilentRun& run, std::string_view line, const ShellRequest& request);

}  // namespace tallywick
