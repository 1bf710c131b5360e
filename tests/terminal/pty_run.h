// A program on a pseudo-terminal of our own, for tests that read the exact
// bytes it sends or close its terminal under it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace tallywick::testing {

class PtyRun {
 public:
  struct Options {
    std::string term = "xterm-256color";
    bool ignore_hangup = false;  // start with SIGHUP ignored, as under nohup
  };
  // Starts `program` on an 80x25 pseudo-terminal.
  PtyRun(const std::string& program, const Options& options);
  ~PtyRun();
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;

  // Reads what the program sends until `text` has appeared in what it sent
  // since the last call (with a deadline); false if it did not.
  bool ReadUntil(std::string_view text);
  // What the program sent up to the end of the last ReadUntil's match.
  const std::string& Output() const { return output_; }

  void Type(std::string_view bytes);
  // Closes our side: the program's terminal goes away.
  void Hangup();
  // The program's wait status once it has ended (with a deadline).
  std::optional<int> WaitForEnd();

 private:
  pid_t child_ = -1;
  int master_ = -1;
  std::string output_;
  std::string unread_;  // read beyond the last match
  bool ended_ = false;
};

}  // namespace tallywick::testing
