// A program started in a pseudo-terminal of its own: the benchmark holds the
// master side, writes keys into it and reads everything the program draws.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/terminal/clock.h"

namespace tallywick::bench {

// What the program finds in its terminal and environment.
struct TerminalSetting {
  unsigned short rows = 25;
  unsigned short columns = 80;
  std::string term = "xterm-256color";
  std::string lang = "C.UTF-8";
  std::string escdelay = "25";
};

enum class ReadStatus { kData, kTimeout, kClosed };

class PtySession {
 public:
  // Starts argv[0] (searched in PATH when it has no slash) with the
  // benchmark's environment plus `extra_env` ("NAME=VALUE", replacing a
  // variable of that name); throws std::runtime_error when no
  // pseudo-terminal can be had.
  PtySession(const std::vector<std::string>& argv, const TerminalSetting& setting,
             const std::vector<std::string>& extra_env = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t Pid() const { return pid_; }

  // Writes all of `bytes` to the master: the program receives them as typed.
  void Send(std::string_view bytes);

  // Appends what the program has sent to `out`, waiting at most `timeout`
  // for the first byte. kClosed: the slave side is closed (the program ended).
  ReadStatus ReadSome(std::string& out, Clock::duration timeout);

  // Waits for the program to end, reading (and dropping) its output
  // meanwhile so it never blocks on a full terminal. Returns the exit code,
  // 128+n for death by signal n, or nothing when it still runs at the end.
  std::optional<int> WaitForExit(Clock::duration timeout);

  // Ends a program that is still running: SIGTERM, then SIGKILL.
  void Stop();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> exit_status_;
};

}  // namespace tallywick::bench
