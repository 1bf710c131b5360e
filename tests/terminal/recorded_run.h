// A program run in a pane through a small shell script that records, into a
// scratch folder, the terminal's modes before and after the run (stty -a),
// the program's process id and its exit status as the shell sees it (128+n
// after signal n).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <sys/types.h>

namespace tallywick::testing {

class RecordedRun {
 public:
  RecordedRun();
  ~RecordedRun();
  RecordedRun(const RecordedRun&) = delete;
  RecordedRun& operator=(const RecordedRun&) = delete;

  // The pane's shell command: `program` under TERM and LANG (as PaneCommand)
  // inside the recording script.  The script prints "BEFORE RUN" before the
  // program starts and "AFTER RUN <status>" when it has ended.
  std::string Command(std::string_view term, std::string_view program,
                      std::string_view lang = "C.UTF-8") const;
  // The same for a program with arguments.
  std::string Command(std::string_view term, const std::vector<std::string>& argv,
                      std::string_view lang = "C.UTF-8") const;
  // The same under an interactive shell, as a job of its own, the way a user
  // starts it.  Needed where the program must really stop on SIGTSTP: in the
  // pane's own process group, which has no parent in the session outside it,
  // the system discards a stop.
  std::string CommandAsJob(std::string_view term, std::string_view program) const;

  // Wait (with a deadline) for the program to have started / ended.
  std::optional<pid_t> WaitForPid() const;
  std::optional<int> WaitForStatus() const;

  std::string SttyBefore() const { return Read("stty-before"); }
  std::string SttyAfter() const { return Read("stty-after"); }

 private:
  std::string Read(std::string_view name) const;
  std::optional<std::string> WaitForFile(std::string_view name) const;

  std::string folder_;
};

}  // namespace tallywick::testing
