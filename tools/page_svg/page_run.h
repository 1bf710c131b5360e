// The whole program on the scripted back-end: started in a given mode, fed a
// list of keys (each its own read, as a user types them), stopped when the
// keys are used up.
#pragma once

#include <vector>

#include "app/program.h"
#include "keys/key_code.h"
#include "console/page.h"

namespace tallywick {

struct PageRun {
  int status;         // kScriptUsedUp, or the program's own exit status (0 after Esc)
  Page visible_page;  // what the screen shows at the end
};

PageRun RunKeys(ProgramOptions options, const std::vector<KeyCode>& keys);

}  // namespace tallywick
