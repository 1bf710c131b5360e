#include "console/terminal_backend.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "console/key_decoder.h"
#include "console/terminal_description.h"
#include "console/terminal_input.h"
#include "console/terminal_modes.h"
#include "console/terminal_restore.h"
#include "console/terminal_screen.h"
#include "console/terminal_signals.h"
#include "console/transfer.h"

namespace tallywick {

namespace {

// DECKPNM: the numeric keypad types digits.
constexpr char kKeypadNumeric[] = "\033>";

// The exit status when the terminal has gone away.
constexpr int kTerminalClosedStatus = 3;

bool g_terminal_taken = false;  // one back-end at a time: the handlers are global

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

bool StandardStreamsAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

TerminalBackend::TerminalBackend() = default;

TerminalBackend::~TerminalBackend() { Restore(); }

std::unique_ptr<TerminalBackend> TerminalBackend::Open() {
  if (!StandardStreamsAreTerminals()) {
    throw TerminalError("standard input and standard output must be a terminal");
  }
  if (g_terminal_taken) throw TerminalError("the terminal is already taken over");
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend());
  backend->TakeOver();  // on an exception the destructor gives back what was taken
  return backend;
}

void TerminalBackend::TakeOver() {
  g_terminal_taken = open_ = true;
  std::setlocale(LC_CTYPE, "");
  const std::string term = EnvironmentValue("TERM");
  const TerminalDescription description = ChooseDescription(term, STDOUT_FILENO);
  modes_ = std::make_unique<SavedModes>(SaveModes(STDIN_FILENO, STDOUT_FILENO));
  ArmEmergencyRestore(*modes_, description.leave);
  // An exit() that bypasses Restore() still gives the terminal back.
  static const bool at_exit_registered = std::atexit(EmergencyRestore) == 0;
  (void)at_exit_registered;
  // The handlers go in before ncurses starts, so that it installs none of
  // its own.
  signals_ = std::make_unique<SignalGuard>();
  screen_ = std::make_unique<TerminalScreen>(description.name, STDIN_FILENO, STDOUT_FILENO);
  SetRawModes(*modes_);
  input_ = std::make_unique<TerminalInput>(STDIN_FILENO, FamilyForTerm(term),
                                           EscDelayFrom(std::getenv("ESCDELAY")));
}

void TerminalBackend::Restore() {
  if (!open_) return;
  open_ = false;
  if (screen_) screen_->End();
  if (modes_) RestoreModes(*modes_);
  signals_.reset();
  DisarmEmergencyRestore();
  g_terminal_taken = false;
}

void TerminalBackend::TerminalClosed() {
  Restore();
  throw ProgramEnd{kTerminalClosedStatus};
}

void TerminalBackend::ReadInput() {
  if (input_->ReadAvailable() == TerminalInput::ReadStatus::kClosed) TerminalClosed();
}

std::optional<InputEvent> TerminalBackend::NextEvent() {
  if (!open_) return std::nullopt;
  ReadInput();
  // Keys typed while the notice is shown wait, undecoded, in order.
  if (screen_->TooSmall()) return std::nullopt;
  if (auto key = input_->NextKey()) return InputEvent{std::move(*key)};
  return std::nullopt;
}

// Acts on what the signal handlers noted; true if there was anything.
bool TerminalBackend::HandleNotes() {
  const SignalNotes notes = signals_->TakeNotes();
  if (notes.continued) {
    // A terminal that closed while the program was stopped ends it here, with
    // the closed-terminal status, before its modes are set on a dead line.
    ReadInput();
    SetRawModes(*modes_);
    screen_->Resume(keypad_mode_);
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
  screen_->Present(visible);
  for (;;) {
    const bool ready = !screen_->TooSmall();
    if (ready && input_->KeyMayBeReady()) return;
    const auto until_decided = ready ? input_->TimeUntilDecided() : std::nullopt;
    if (until_decided && until_decided->count() == 0) return;
    pollfd fds[2] = {{input_->Fd(), POLLIN, 0}, {signals_->NoteFd(), POLLIN, 0}};
    const int timeout = until_decided ? static_cast<int>(until_decided->count()) : -1;
    const int count = poll(fds, 2, timeout);
    if (count < 0 && errno != EINTR) TerminalClosed();
    if (count == 0) return;  // the Esc timeout has passed
    if (fds[1].revents != 0 && HandleNotes()) screen_->Present(visible);
    if (fds[0].revents != 0) return;
  }
}

void TerminalBackend::Beep() {
  if (open_) screen_->Beep();
}

void TerminalBackend::SetNumLock() {
  if (!open_) return;
  keypad_mode_ = kKeypadNumeric;
  screen_->Send(keypad_mode_);
}

}  // namespace tallywick
