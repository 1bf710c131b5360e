// The whole program on the silent back-end: started as on a terminal, the
// title dismissed, then the steps of one line.  How the run ended becomes a
// ShellAnswer; the caller reads the screens' state for a good one.
#pragma once

#include <functional>
#include <string_view>

#include "app/program.h"
#include "console/console.h"
#include "shell/shell_answer.h"
#include "shell/silent_backend.h"

namespace tallywick {

// The text without the blanks at either end: " Out of Range " is "Out of Range".
std::string_view TrimBlanks(std::string_view text);

class SilentRun {
 public:
  SilentRun();

  SilentBackend& Steps() { return backend_; }
  Program& ProgramOf() { return program_; }

  // Runs the steps.  A good run (every step taken) gives status 0 and no
  // message; a shown error message gives status 1 and the message, trimmed;
  // a refused key gives status 2 and `refused`, called with the word it
  // belongs to.
  ShellAnswer Run(const std::function<std::string(int word)>& refused);

 private:
  SilentBackend backend_;
  Console console_;
  Program program_;
};

}  // namespace tallywick
