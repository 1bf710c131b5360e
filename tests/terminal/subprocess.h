// Running a program from a test and collecting what it printed and how it
// ended.
#pragma once

#include <string>
#include <vector>

namespace tallywick::testing {

struct CommandResult {
  int wait_status = 0;  // as waitpid() gives it
  std::string out;      // standard output
  std::string err;      // standard error

  bool Exited() const;
  int ExitStatus() const;  // -1 when the program did not exit normally
};

// Runs `argv` with `input` on standard input (a pipe) and waits for it.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& input = "");

}  // namespace tallywick::testing
