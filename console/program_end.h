// The end of the program.  Whatever ends it (Esc through EndProgram, a
// back-end whose terminal went away, the fatal report) throws this; the one
// dispatcher at the top of the program catches it and returns the status.
#pragma once

#include "console/exit_status.h"

namespace tallywick {

// The program ends with this exit status (Esc: kExitNormal).
struct ProgramEnd {
  int status;
};

}  // namespace tallywick
