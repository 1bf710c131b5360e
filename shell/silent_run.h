// The whole program on the silent back-end: started once as on a terminal,
// the title dismissed (and for the conversion screen F10 pressed), until the
// screen waits for its first key.  Each line then starts from that moment
// again, on a copy of the program and its console as they stood there, and
// runs its steps.  How the run ended becomes a ShellAnswer; the caller reads
// the screens' state for a good one.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/program.h"
#include "console/console.h"
#include "shell/shell_answer.h"
#include "shell/silent_backend.h"

namespace tallywick {

// The screen a line's steps begin on.
enum class SilentScreen { kCalculator, kConversion };

class SilentRun {
 public:
  explicit SilentRun(SilentScreen screen);
  SilentRun(const SilentRun&) = delete;
  SilentRun& operator=(const SilentRun&) = delete;

  SilentScreen Screen() const { return screen_; }

  // Puts the program and its console back to the moment the screen first
  // waited for a key, every register, text and page as they were then, and
  // drops the steps of the last line.  The screens are made anew: take
  // ProgramOf().calculator() or .conversion() after it, not before.
  void Restart();

  SilentBackend& Steps() { return backend_; }
  Program& ProgramOf() { return *program_; }
  const Console& ConsoleOf() const { return *console_; }

  // Runs the steps from that moment.  A good run (every step taken) gives
  // kExitNormal and no message; a shown error message gives kExitFatalError
  // and the message, trimmed; a refused key gives kExitUsage and `refused`, called
  // with the word it belongs to.
  ShellAnswer Run(const std::function<std::string(int word)>& refused);

 private:
  SilentScreen screen_;
  Place waiting_at_;  // the fixed place the screen waited at
  SilentBackend backend_;
  // The program in use and its console.  Each is put back by making it anew
  // in its place from the copy of the start: whatever refers to it (the
  // program to its console, the key traps to the program) refers to the new
  // one.
  std::optional<Console> console_;
  std::optional<Program> program_;
  std::optional<Console> start_console_;
  std::optional<Program> start_program_;
  bool started_ = false;  // the program in use has run since the last Restart
};

}  // namespace tallywick
