// The console on a real terminal: the visible page drawn as the changes from
// the last frame in the terminal's terminfo strings (TerminalScreen), keys
// read as bytes and decoded by the KeyDecoder.
//
// While it is open the terminal is in raw mode and on the alternate screen
// with the cursor hidden, and reports mouse buttons where it can.  It is given back as it was found by Restore() or
// the destructor, by ending and crash signals (which then take their default
// action), before the program stops on SIGTSTP, and when the terminal goes
// away (the program then ends with ProgramEnd{kExitTerminalClosed}).  Unread input is dropped
// when it is given back for good; after a lone Esc, so is what arrives in one
// more Esc timeout.  Without an alternate screen the screen is cleared.
//
// Two keys belong to the terminal layer and never reach a screen: Ctrl-L
// draws the whole terminal anew, Ctrl-Z stops the program as SIGTSTP does
// (and is refused where the system would discard the stop).
// Refused keys ring the bell once per frame sent, not once each.  Where mouse
// reports are on, a right-button press on a field of the page copies the
// field's value to the terminal's clipboard (OSC 52) and is no key.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/backend.h"
#include "terminal/terminal_error.h"

namespace tallywick {

// Standard input and standard output are both terminals.
bool StandardStreamsAreTerminals();

class Console;
class SignalGuard;
class TerminalInput;
class TerminalScreen;
struct SavedModes;

class TerminalBackend : public ConsoleBackend {
 public:
  // Takes the terminal on standard input and output over.  Sets the locale's
  // character type (LC_CTYPE only) from the environment.  With `mouse`, asks
  // a terminal that can report the mouse to report button presses (and
  // switches that off again on every way out).  Throws TerminalError with a
  // message for the user.
  static std::unique_ptr<TerminalBackend> Open(bool mouse = true);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Gives the terminal back as it was found.  Idempotent; afterwards the
  // back-end shows and reads nothing.
  void Restore();

  // The console drawn on this back-end, which a right-button press asks for
  // the text of the field under it (Console::CopyTextAt).
  void SetCopySource(const Console& console) { copy_source_ = &console; }

  // ConsoleBackend.  Both throw ProgramEnd{kExitTerminalClosed} when the terminal has gone
  // away.
  std::optional<InputEvent> NextEvent() override;
  void WaitForInput(const Page& visible) override;
  void Beep() override;
  void SetNumLock() override;

 private:
  TerminalBackend();
  void TakeOver(bool mouse);
  bool HandleNotes();
  void ReadInput();
  bool TakenByTerminal(const InputEvent& event);
  void CopyFieldAt(const MouseEvent& mouse);
  void Present(const Page& visible);
  [[noreturn]] void TerminalClosed();

  std::unique_ptr<SavedModes> modes_;
  std::unique_ptr<SignalGuard> signals_;
  std::unique_ptr<TerminalScreen> screen_;
  std::unique_ptr<TerminalInput> input_;
  std::string keypad_mode_;  // sent again when the program is continued
  std::string mouse_on_;     // likewise; empty where mouse reports are not asked for
  std::string clear_at_end_;  // sent after the screen's end: where there is no alternate screen, the page is cleared
  bool open_ = false;
  bool last_key_was_escape_ = false;  // the last key decoded was a lone Esc, which may end the program
  bool bell_pending_ = false;  // a key was refused since the last frame
  const Console* copy_source_ = nullptr;
};

}  // namespace tallywick
