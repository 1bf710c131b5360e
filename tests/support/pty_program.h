// A program on a pseudo-terminal of our own, for the tests that read the
// exact bytes a program sends and for the terminal benchmark.  The program
// leads a session of its own with the terminal as its controlling terminal,
// as under a terminal emulator; we keep the terminal's other side open to
// read its modes after the program has gone, write keys while reading
// everything it sends, signal its process group, resize the terminal and
// close it under the program.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/deadline.h"

namespace tallywick::testing {

// Where one of the program's standard streams goes.
enum class Stream { kTerminal, kPipe, kDevNull };

struct PtyOptions {
  // The program and its arguments; argv[0] is searched in PATH when it has
  // no slash.
  std::vector<std::string> argv;
  unsigned short rows = 25;
  unsigned short columns = 80;
  std::string term = "xterm-256color";
  std::string lang = "C.UTF-8";
  // "NAME=value", added to the environment (replacing a variable of that
  // name).
  std::vector<std::string> environment;
  // false: a clean environment (TERM, LANG, PATH, HOME, TMPDIR).  true: ours,
  // less every variable that tells a program about its terminal or locale.
  bool inherit_environment = false;
  bool ignore_hangup = false;  // start with SIGHUP ignored, as under nohup
  // More signals the program starts with ignored; every other starts with
  // its default action.
  std::vector<int> ignored_signals;
  Stream input = Stream::kTerminal;
  Stream output = Stream::kTerminal;
  Stream error = Stream::kPipe;  // a pipe: ErrorOutput() has what it wrote
  // We hold the program's side of the terminal too: its modes stay readable
  // after it ends (ModesNow, ReadRest).  Without that hold, reads see the
  // terminal closed (kClosed) as soon as the program and its children have
  // ended.
  bool hold_terminal = true;
};

// How the program ended.
struct Ending {
  int wait_status = 0;       // as waitpid() gives it
  double cpu_seconds = 0.0;  // user and system time of its whole life
};

enum class ReadStatus { kData, kTimeout, kClosed };

class PtyProgram {
 public:
  // Starts the program on a terminal in its usual (cooked) modes; throws
  // std::runtime_error when no pseudo-terminal can be had.
  explicit PtyProgram(const PtyOptions& options);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t Pid() const { return child_; }

  // The terminal's modes before the program started, and now.
  const termios& ModesBefore() const { return modes_before_; }
  std::optional<termios> ModesNow() const;
  // Bytes typed at the terminal that nobody has read yet.
  std::size_t UnreadInput() const;

  // Everything the program has sent to the terminal so far.
  const std::string& Output() const { return output_; }
  // Waits (with a deadline) until `text` has been sent at or after `from`;
  // its position, or nullopt.
  std::optional<std::size_t> WaitForText(std::string_view text, std::size_t from = 0);
  // Reads output and writes queued input until `done` is true or the
  // deadline passes.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = kDeadline);
  // Waits at most `timeout` for output, then reads what there is into
  // Output() and writes queued input.  kClosed: nothing holds the
  // program's side any more (it has ended; see PtyOptions::hold_terminal).
  ReadStatus ReadSome(std::chrono::nanoseconds timeout);

  // A terminal that stops reading what the program sends (a frozen window):
  // once the buffers are full the program's writes wait.
  void StopReading() { reading_ = false; }
  void ResumeReading() { reading_ = true; }

  // Keys typed at the terminal: written as fast as it takes them, while the
  // output is read.
  void Type(std::string_view bytes);
  std::size_t Written() const { return written_; }
  std::size_t Unwritten() const { return input_.size() - input_at_; }

  void SignalGroup(int signal) const;
  // Gives the terminal a new size; the kernel signals the program's process
  // group (SIGWINCH), as for a terminal emulator's window.
  void Resize(int columns, int rows) const;
  // Closes our side: the terminal goes away under the program.
  void CloseTerminal();

  // The program's state letter from /proc ('S' sleeping, 'R' running, 'T'
  // stopped), and the processor time it has used so far.
  char State() const;
  double CpuSeconds() const;
  // The system call the program is blocked in (from /proc), or -1.
  long BlockedInSystemCall() const;

  // Waits (with a deadline, reading its output meanwhile) for the program to
  // end, and reaps it.
  std::optional<Ending> WaitForEnd(std::chrono::milliseconds deadline = kDeadline);
  // After the end: reads what the program sent that is still on its way.
  void ReadRest();
  // After the end: no process of the program's process group is left.
  bool NothingLeft() const;
  // What the program wrote on standard error, and on standard output where
  // those are pipes.
  const std::string& ErrorOutput() const { return error_; }
  const std::string& PipedOutput() const { return piped_; }

 private:
  void WriteQueued();
  void ReadPipes();

  pid_t child_ = -1;
  int master_ = -1;
  int slave_ = -1;
  int input_pipe_ = -1;   // our end of its standard input, where that is a pipe
  int output_pipe_ = -1;  // our end of its standard output, where that is a pipe
  int error_pipe_ = -1;   // our end of its standard error, where that is a pipe
  termios modes_before_{};
  std::string output_;
  std::string piped_;
  std::string error_;
  std::string input_;          // typed; from input_at_ on not yet taken by the terminal
  std::size_t input_at_ = 0;
  std::size_t written_ = 0;
  bool reading_ = true;
  bool typing_ = true;  // queued input is still written
  bool ended_ = false;
};

// How a wait status reads, for failure messages.
std::string DescribeStatus(int wait_status);

}  // namespace tallywick::testing
