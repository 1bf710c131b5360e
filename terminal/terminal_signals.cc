#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

// The signals besides the crash signals whose default action ends the
// process (with a core dump or without); the real-time signals, whose range
// the C library fixes at run time, come on top.
constexpr int kEndingSignals[] = {
    SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGIO,
    SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Room for the handlers and the hook, whatever the stack's state when the
// signal came.
constexpr std::size_t kSignalStackSize = 64 * 1024;

int g_note_fd = -1;  // write end of the note pipe, for the handlers
std::atomic<EndingSignalHook> g_ending_hook{nullptr};
static_assert(std::atomic<EndingSignalHook>::is_always_lock_free);
// Set by the first ending or crash signal: the terminal is given back (and
// the hook called) once, even when a second signal comes before the first
// has taken effect.
volatile std::sig_atomic_t g_ending = 0;

template <typename Body>
void ForEachEndingSignal(Body body) {
  for (int signal : kEndingSignals) body(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) body(signal);
}

void LeaveNote(char note) {
  const int saved_errno = errno;
  if (g_note_fd >= 0) {
    [[maybe_unused]] const ssize_t ignored = write(g_note_fd, &note, 1);
  }
  errno = saved_errno;
}

// `handler` on the alternate stack.  While a handler that gives the terminal
// back runs, the ending signals wait, so that none of them interrupts it.
void SetDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  if (handler != SIG_DFL && handler != SIG_IGN) {
    ForEachEndingSignal([&](int ending) { sigaddset(&action.sa_mask, ending); });
    action.sa_flags = SA_RESTART | SA_ONSTACK;
  }
  sigaction(signal, &action, nullptr);
}

void OnNoteSignal(int signal) { LeaveNote(signal == SIGWINCH ? kResizedNote : kContinuedNote); }

// Lets the signal do what it does by default.  It is blocked while its
// handler runs, so it takes effect on return (a crash signal by the
// faulting instruction running again).
void TakeDefaultAction(int signal) {
  SetDisposition(signal, SIG_DFL);
  raise(signal);
}

// Gives the terminal back, calls the hook, then the signal ends the program.
void OnEndingSignal(int signal) {
  if (!g_ending) {
    g_ending = 1;
    EndingRestore();
    if (const EndingSignalHook hook = g_ending_hook.load()) hook();
  }
  TakeDefaultAction(signal);
}

// The same without the hook: after a crash, the program's state is not to
// be trusted with more than giving the terminal back.
void OnCrashSignal(int signal) {
  if (!g_ending) {
    g_ending = 1;
    EndingRestore();
  }
  TakeDefaultAction(signal);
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

}  // namespace

void SetEndingSignalHook(EndingSignalHook hook) { g_ending_hook.store(hook); }

void StopJob() {
  SetDisposition(SIGTSTP, SIG_DFL);
  kill(0, SIGTSTP);  // stops here, with the job, until SIGCONT
  SetDisposition(SIGTSTP, OnStopSignal);
}

SignalGuard::SignalGuard() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw TerminalError(std::string("cannot create a pipe: ") + std::strerror(errno));
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  g_note_fd = write_fd_;
  const std::size_t stack_size = std::max<std::size_t>(kSignalStackSize, static_cast<std::size_t>(SIGSTKSZ));
  signal_stack_ = std::make_unique<char[]>(stack_size);
  stack_t stack{};
  stack.ss_sp = signal_stack_.get();
  stack.ss_size = stack_size;
  if (sigaltstack(&stack, &previous_stack_) != 0) {
    const int error = errno;
    g_note_fd = -1;
    close(read_fd_);
    close(write_fd_);
    throw TerminalError(std::string("cannot set up a signal stack: ") + std::strerror(error));
  }
  ForEachEndingSignal([&](int signal) { Install(signal, OnEndingSignal, true); });
  for (int signal : kCrashSignals) Install(signal, OnCrashSignal, false);
  Install(SIGTSTP, OnStopSignal, true);
  Install(SIGCONT, OnNoteSignal, false);
  Install(SIGWINCH, OnNoteSignal, false);
}

SignalGuard::~SignalGuard() {
  for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
    sigaction(it->signal, &it->action, nullptr);
  }
  sigaltstack(&previous_stack_, nullptr);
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
