// A program started in a pseudo-terminal of its own (the test support's
// PtyProgram), seen the way the benchmark reads it: the output taken in
// pieces as it arrives, keys written whole, the exit status as a number.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/terminal/clock.h"
#include "tests/support/pty_program.h"

namespace tallywick::bench {

// What the program finds in its terminal and environment.
struct TerminalSetting {
  unsigned short rows = 25;
  unsigned short columns = 80;
  std::string term = "xterm-256color";
  std::string lang = "C.UTF-8";
  std::string escdelay = "25";
  // The variables xterm sets for its programs (XTERM_VERSION), which let the
  // program send REP; otherwise none of a terminal's identity variables.
  bool as_xterm = false;
};

using testing::ReadStatus;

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

  pid_t Pid() const { return program_.Pid(); }

  // Writes all of `bytes` to the terminal: the program receives them as typed.
  void Send(std::string_view bytes);

  // Appends what the program has sent since the last call to `out`, waiting
  // at most `timeout` for the first byte. kClosed: the program ended.
  ReadStatus ReadSome(std::string& out, Clock::duration timeout);

  // Waits for the program to end, reading its output meanwhile so it never
  // blocks on a full terminal. Returns the exit code, 128+n for death by
  // signal n, or nothing when it still runs at the end.
  std::optional<int> WaitForExit(Clock::duration timeout);

  // Ends a program that is still running: SIGTERM, then SIGKILL.
  void Stop();

 private:
  testing::PtyProgram program_;
  std::size_t taken_ = 0;  // of program_.Output(), handed out by ReadSome
  std::optional<int> exit_status_;
};

}  // namespace tallywick::bench
