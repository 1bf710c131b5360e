#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "terminal/terminal_error.h"
#include "terminal/terminal_restore.h"

namespace tallywick {

namespace {

constexpr char kResizedNote = 'W';
constexpr char kContinuedNote = 'C';

int g_note_fd = -1;  // write end of the note pipe, for the handlers
std::atomic<EndingSignalHook> g_ending_hook{nullptr};

void LeaveNote(char note) {
  const int saved_errno = errno;
  if (g_note_fd >= 0) {
    [[maybe_unused]] const ssize_t ignored = write(g_note_fd, &note, 1);
  }
  errno = saved_errno;
}

void SetDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void OnNoteSignal(int signal) { LeaveNote(signal == SIGWINCH ? kResizedNote : kContinuedNote); }

// Gives the terminal back, runs the ending hook, then lets the signal do
// what it does by default.  The signal is blocked while this runs, so it
// takes effect on return.
void OnEndingSignal(int signal) {
  EmergencyRestore();
  if (const EndingSignalHook hook = g_ending_hook.load()) hook();
  SetDisposition(signal, SIG_DFL);
  raise(signal);
}

// Gives the terminal back and stops; when continued, asks the main flow to
// take the terminal over again.
void OnStopSignal(int signal) {
  const int saved_errno = errno;
  EmergencyRestore();
  SetDisposition(signal, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(signal);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  SetDisposition(signal, OnStopSignal);
  LeaveNote(kContinuedNote);
  errno = saved_errno;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A crash gives the terminal back and nothing more (the state it crashed in
// is not to be trusted); the signal takes effect by the faulting instruction
// running again.
void OnCrashSignal(int signal) {
  EmergencyRestore();
  SetDisposition(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

void SetEndingSignalHook(EndingSignalHook hook) { g_ending_hook.store(hook); }

SignalGuard::SignalGuard() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw TerminalError(std::string("cannot create a pipe: ") + std::strerror(errno));
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  g_note_fd = write_fd_;
  for (int signal : kEndingSignals) Install(signal, OnEndingSignal, true);
  for (int signal : kCrashSignals) Install(signal, OnCrashSignal, false);
  Install(SIGTSTP, OnStopSignal, true);
  Install(SIGCONT, OnNoteSignal, false);
  Install(SIGWINCH, OnNoteSignal, false);
}

SignalGuard::~SignalGuard() {
  for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
    sigaction(it->signal, &it->action, nullptr);
  }
  g_note_fd = -1;
  close(read_fd_);
  close(write_fd_);
}

void SignalGuard::Install(int signal, void (*handler)(int), bool keep_if_ignored) {
  Previous previous{signal, {}};
  sigaction(signal, nullptr, &previous.action);
  if (keep_if_ignored && previous.action.sa_handler == SIG_IGN) return;
  previous_.push_back(previous);
  SetDisposition(signal, handler);
}

SignalNotes SignalGuard::TakeNotes() {
  SignalNotes notes;
  char buffer[64];
  ssize_t count;
  while ((count = read(read_fd_, buffer, sizeof buffer)) > 0) {
    for (ssize_t i = 0; i < count; ++i) {
      if (buffer[i] == kResizedNote) notes.resized = true;
      if (buffer[i] == kContinuedNote) notes.continued = true;
    }
  }
  return notes;
}

}  // namespace tallywick
