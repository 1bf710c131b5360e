// The answer to one line of the shell modes: what goes to standard output,
// the message for standard error, and the line's exit status.
#pragma once

#include <string>

namespace tallywick {

struct ShellAnswer {
  int status = 0;       // kExitNormal, kExitFatalError (an error message) or kExitUsage
  std::string output;   // whole lines, each ending in "\n"; empty when the line failed (but a
                        // complement out of range keeps the value's lines)
  std::string message;  // for a failed line: one line without the program's name
};

}  // namespace tallywick
