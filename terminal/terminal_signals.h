// Signals while the program holds the terminal.
//
// Ending signals (SIGTERM, SIGHUP, SIGINT, SIGQUIT) and crash signals
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) give the terminal back and then
// take their default action, so the shell sees the usual 128+n.  SIGTSTP gives
// the terminal back before the program stops.  SIGWINCH and SIGCONT only
// leave a note in a pipe; the main flow reads the notes when it waits for
// input and acts on them there.
#pragma once

#include <csignal>
#include <vector>

namespace tallywick {

// Runs in the handler of every ending signal (not of the crash signals),
// after the terminal has been given back and before the signal takes its
// default action: only async-signal-safe calls.
using EndingSignalHook = void (*)() noexcept;
// nullptr: none.  Stays set across SignalGuards.
void SetEndingSignalHook(EndingSignalHook hook);

struct SignalNotes {
  bool resized = false;    // SIGWINCH: the terminal's size may have changed
  bool continued = false;  // SIGCONT: the program was stopped and goes on
};

class SignalGuard {
 public:
  // Creates the note pipe and installs the handlers.  Signals the program
  // was started with ignored (as by nohup) stay ignored.  Throws
  // TerminalError.
  SignalGuard();
  // Puts the handlers found back and closes the pipe.
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Readable when a note is waiting: for poll().
  int NoteFd() const { return read_fd_; }
  // Reads every waiting note; never blocks.
  SignalNotes TakeNotes();

 private:
  struct Previous {
    int signal;
    struct sigaction action;
  };
  void Install(int signal, void (*handler)(int), bool keep_if_ignored);

  int read_fd_ = -1;
  int write_fd_ = -1;
  std::vector<Previous> previous_;
};

}  // namespace tallywick
