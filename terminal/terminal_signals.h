// Signals while the program holds the terminal.
//
// Every signal whose default action ends the process (SIGTERM, SIGHUP,
// SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGXCPU, the real-time signals
// and the rest; SIGKILL and SIGSTOP cannot be caught) and the crash signals
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) give the terminal back and then
// take their default action, so the shell sees the usual 128+n.  SIGTSTP
// gives the terminal back before the program stops.  SIGWINCH and SIGCONT
// only leave a note in a pipe; the main flow reads the notes when it waits
// for input and acts on them there.  Every handler runs on an alternate
// signal stack, so that a stack overflow still gives the terminal back.
#pragma once

#include <csignal>
#include <memory>
#include <vector>

namespace tallywick {

struct SignalNotes {
  bool resized = false;    // SIGWINCH: the terminal's size may have changed
  bool continued = false;  // SIGCONT: the program was stopped and goes on
};

// Called by the handler of every ending signal except the crash signals,
// after the terminal has been given back and before the signal takes its
// default action; called once, however many signals arrive, and only while
// the terminal is held (the handlers are installed then).  It runs inside
// the signal handler, on the alternate signal stack, at any point of the
// program: it must be async-signal-safe (open, write, close, rename and the
// like; no allocation, no stdio, no locks) and must not throw.
using EndingSignalHook = void (*)() noexcept;

// Sets the hook (nullptr: none).  May be called at any time, also before the
// terminal is taken over; stays set across SignalGuards.
void SetEndingSignalHook(EndingSignalHook hook);

// Stops the program's whole job, as the terminal's stop key would, and
// returns once it is continued.  The caller gives the terminal back first.
// The program stops by the signal's default action in the same step that
// stops the rest of the job: with the handler in between, a shell that saw
// the job stop could continue it before the program had stopped itself, and
// the program would then stay stopped.  A continue that comes first cancels
// the stop; either way SIGCONT leaves its note, and the note takes the
// terminal again.
void StopJob();

class SignalGuard {
 public:
  // Creates the note pipe and the alternate signal stack and installs the
  // handlers.  Ending signals the program was started with ignored (as
  // SIGHUP by nohup) stay ignored.  Throws TerminalError.
  SignalGuard();
  // Puts the handlers and the signal stack found back and closes the pipe.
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
  std::unique_ptr<char[]> signal_stack_;
  stack_t previous_stack_{};
  std::vector<Previous> previous_;
};

}  // namespace tallywick
