// The console on a real terminal: the visible page drawn through ncurses,
// keys read as bytes and decoded by the KeyDecoder.
//
// While it is open the terminal is in raw mode and on the alternate screen
// with the cursor hidden.  It is given back as it was found by Restore() or
// the destructor, by ending and crash signals (which then take their default
// action), before the program stops on SIGTSTP, and when the terminal goes
// away (the program then ends with ProgramEnd{3}).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/terminal_error.h"

namespace tallywick {

// Standard input and standard output are both terminals.
bool StandardStreamsAreTerminals();

class SignalGuard;
class TerminalInput;
class TerminalScreen;
struct SavedModes;

class TerminalBackend : public ConsoleBackend {
 public:
  // Takes the terminal on standard input and output over.  Sets the locale's
  // character type (LC_CTYPE only) from the environment.  Throws
  // TerminalError with a message for the user.
  static std::unique_ptr<TerminalBackend> Open();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Gives the terminal back as it was found.  Idempotent; afterwards the
  // back-end shows and reads nothing.
  void Restore();

  // ConsoleBackend.  Both throw ProgramEnd{3} when the terminal has gone
  // away.
  std::optional<InputEvent> NextEvent() override;
  void WaitForInput(const Page& visible) override;
  void Beep() override;
  void SetNumLock() override;

 private:
  TerminalBackend();
  void TakeOver();
  bool HandleNotes();
  void ReadInput();
  [[noreturn]] void TerminalClosed();

  std::unique_ptr<SavedModes> modes_;
  std::unique_ptr<SignalGuard> signals_;
  std::unique_ptr<TerminalScreen> screen_;
  std::unique_ptr<TerminalInput> input_;
  std::string keypad_mode_;  // sent again when the program is continued
  bool open_ = false;
};

}  // namespace tallywick
