#include "terminal/terminal_backend.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "console/console.h"
#include "keys/key_decoder.h"
#include "terminal/terminal_clipboard.h"
#include "terminal/terminal_description.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_modes.h"
#include "terminal/terminal_process_group.h"
#include "terminal/repeat_support.h"
#include "terminal/terminal_restore.h"
#include "terminal/terminal_screen.h"
#include "terminal/terminal_signals.h"
#include "console/program_end.h"

namespace tallywick {

namespace {

// DECKPNM: the numeric keypad types digits.
constexpr char kKeypadNumeric[] = "\033>";

// Button press and release reports, in the SGR form where the terminal has it.
constexpr char kMouseOn[] = "\033[?1000h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1000l\033[?1006l";

// The terminal layer's own keys, which never reach a screen.
constexpr char kRedrawKey = 12;   // Ctrl-L
constexpr char kSuspendKey = 26;  // Ctrl-Z

bool g_terminal_taken = false;  // one back-end at a time: the handlers are global

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

TerminalBackend::TerminalBackend() = default;

TerminalBackend::~TerminalBackend() { Restore(); }

std::unique_ptr<TerminalBackend> TerminalBackend::Open(bool mouse) {
  if (!StandardStreamsAreTerminals()) {
    throw TerminalError("standard input and standard output must be a terminal");
  }
  if (g_terminal_taken) throw TerminalError("the terminal is already taken over");
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend());
  backend->TakeOver(mouse);  // on an exception the destructor gives back what was taken
  return backend;
}

void TerminalBackend::TakeOver(bool mouse) {
  g_terminal_taken = open_ = true;
  std::setlocale(LC_CTYPE, "");
  const std::string term = EnvironmentValue("TERM");
  const TerminalDescription description = ChooseDescription(term, STDOUT_FILENO);
  if (mouse && WantsMouseReports(term, description.has_mouse)) mouse_on_ = kMouseOn;
  clear_at_end_ = description.clear_at_end;
  modes_ = std::make_unique<SavedModes>(SaveModes(STDIN_FILENO, STDOUT_FILENO));
  // Every way out that gives the terminal back switches mouse reports off
  // first: a shell left with them on gets each click as typed text.
  ArmEmergencyRestore(*modes_, (mouse_on_.empty() ? "" : kMouseOff) + description.leave);
  // An exit() that bypasses Restore() still gives the terminal back.
  static const bool at_exit_registered = std::atexit(EmergencyRestore) == 0;
  (void)at_exit_registered;
  // The handlers go in before the screen is taken, so that a signal from
  // then on gives it back.
  signals_ = std::make_unique<SignalGuard>();
  screen_ = std::make_unique<TerminalScreen>(description.name, STDOUT_FILENO,
                                             RepeatsEveryCharacter(term, [](const char* name) { return std::getenv(name); }));
  SetRawModes(*modes_);
  input_ = std::make_unique<TerminalInput>(STDIN_FILENO, FamilyForTerm(term),
                                           EscDelayFrom(std::getenv("ESCDELAY")));
  screen_->Send(mouse_on_);
}

void TerminalBackend::Restore() {
  if (!open_) return;
  open_ = false;
  // A lone Esc may have been the first byte of a key whose rest comes late
  // (over a slow link): what arrives within one more Esc timeout is read
  // and dropped, not typed at the shell's prompt.
  if (input_ && last_key_was_escape_) input_->DropLateInput();
  // Whatever was typed and not read is dropped, not left for the shell to
  // run.
  tcflush(STDIN_FILENO, TCIFLUSH);
  if (screen_ && !mouse_on_.empty()) screen_->Send(kMouseOff);
  if (screen_) screen_->End();
  // The screen's end leaves the cursor on the last row; without an alternate
  // screen the page is cleared and the cursor put at the top left, where
  // the shell (or the fatal report printed next) goes on.
  if (modes_) WriteWithDeadline(modes_->out_fd, clear_at_end_, kRestoreWriteDeadline);
  if (modes_) RestoreModes(*modes_);
  signals_.reset();
  DisarmEmergencyRestore();
  g_terminal_taken = false;
}

void TerminalBackend::TerminalClosed() {
  Restore();
  throw ProgramEnd{kExitTerminalClosed};
}

void TerminalBackend::ReadInput() {
  if (input_->ReadAvailable() == TerminalInput::ReadStatus::kClosed) TerminalClosed();
}

std::optional<InputEvent> TerminalBackend::NextEvent() {
  if (!open_) return std::nullopt;
  ReadInput();
  while (std::optional<InputEvent> event = input_->NextEvent()) {
    const KeyCode* key = std::get_if<KeyCode>(&*event);
    last_key_was_escape_ = key != nullptr && *key == CharacterKey(keychar::kEscape);
    if (TakenByTerminal(*event)) continue;
    if (MouseEvent* mouse = std::get_if<MouseEvent>(&*event)) {
      mouse->row = screen_->Placement().PageRow(mouse->row);
      mouse->column = screen_->Placement().PageColumn(mouse->column);
      CopyFieldAt(*mouse);
    }
    return event;
  }
  return std::nullopt;
}

// Keys the terminal layer answers itself: Ctrl-L redraws the terminal and
// Ctrl-Z stops the program as SIGTSTP does.  While the notice shows, Esc ends
// the program and every other key is refused (nothing is kept to run blind
// once the window is large enough); a mouse report does nothing.
bool TerminalBackend::TakenByTerminal(const InputEvent& event) {
  const KeyCode* key = std::get_if<KeyCode>(&event);
  if (key != nullptr && *key == CharacterKey(kRedrawKey)) {
    screen_->Redraw();
    return true;
  }
  if (key != nullptr && *key == CharacterKey(kSuspendKey)) {
    // In an orphaned process group the system discards the stop: the
    // terminal is not given back for it (a Ctrl-C typed before it was taken
    // again would end the program), and the key is refused.
    if (ProcessGroupIsOrphaned()) {
      Beep();
    } else {
      // The terminal is given back before anything stops: the stop reaches
      // every process of the job, and a shell that ran the program from a
      // script stops at once, so its parent would report the stop while the
      // program's screen still showed.  SIGCONT's note takes it again.
      EmergencyRestore();
      StopJob();
    }
    return true;
  }
  if (!screen_->TooSmall()) return false;
  if (key != nullptr && *key == CharacterKey(keychar::kEscape)) throw ProgramEnd{kExitNormal};
  if (key != nullptr) Beep();
  return true;
}

// A right-button press on a copy field of the page puts the field's text into
// the terminal's clipboard; nothing is drawn and the press stays no key.  Off
// with the mouse (--no-mouse).
void TerminalBackend::CopyFieldAt(const MouseEvent& mouse) {
  if (mouse_on_.empty() || copy_source_ == nullptr || mouse.button != MouseButton::kRight || !mouse.press) return;
  if (const std::optional<std::string> text = copy_source_->CopyTextAt(mouse.row, mouse.column)) {
    screen_->Send(ClipboardCopySequence(*text));
  }
}

// Acts on what the signal handlers noted; true if there was anything.
bool TerminalBackend::HandleNotes() {
  const SignalNotes notes = signals_->TakeNotes();
  if (notes.continued) {
    // A terminal that closed while the program was stopped ends it here, with
    // the closed-terminal status, before its modes are set on a dead line.
    ReadInput();
    SetRawModes(*modes_);
    screen_->Resume(keypad_mode_ + mouse_on_);
  }
  if (notes.resized || notes.continued) screen_->Resize();
  return notes.resized || notes.continued;
}

// Blocks until the terminal has something to read (or has hung up), the Esc
// timeout has passed, or a key is ready to decode.  Reading is left to
// NextEvent, the one place the terminal's bytes are taken in.
void TerminalBackend::WaitForInput(const Page& visible) {
  if (!open_) return;
  HandleNotes();
  Present(visible);
  for (;;) {
    if (input_->KeyMayBeReady()) return;
    const auto until_decided = input_->TimeUntilDecided();
    if (until_decided && until_decided->count() == 0) return;
    pollfd fds[2] = {{input_->Fd(), POLLIN, 0}, {signals_->NoteFd(), POLLIN, 0}};
    const int timeout = until_decided ? static_cast<int>(until_decided->count()) : -1;
    const int count = poll(fds, 2, timeout);
    if (count < 0 && errno != EINTR) TerminalClosed();
    if (count == 0) return;  // the Esc timeout has passed
    if (fds[1].revents != 0 && HandleNotes()) Present(visible);
    if (fds[0].revents != 0) return;
  }
}

// One bell with the frame, however many keys were refused since the last:
// a pasted burst of refused keys rings once, not once a key.
void TerminalBackend::Present(const Page& visible) {
  screen_->Present(visible);
  if (!bell_pending_) return;
  bell_pending_ = false;
  screen_->Beep();
}

void TerminalBackend::Beep() { bell_pending_ = open_; }

void TerminalBackend::SetNumLock() {
  if (!open_) return;
  keypad_mode_ = kKeypadNumeric;
  screen_->Send(keypad_mode_);
}

}  // namespace tallywick
