/*
 * Runs a program on a new pseudo-terminal and moves its bytes from the caller's own thread. The
 * constructor builds descriptors, arguments and environment, then forks; the child sets up its
 * session and execs. After that bytes move only inside ReadSome: it sends queued keys to the
 * master side and gathers terminal output and the two pipes into separate strings. PumpUntil
 * repeats it until a condition holds, and the waits for text and for the end are built on that.
 * WaitForEnd reaps the child and then drains what is still in transit, using the held slave side.
 */
#include "tests/support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/process_probe.h"

extern char** environ;

namespace tallywick::testing {

namespace {

constexpr std::size_t kChunk = 4096;

// Marks the end of what the program sent: written by us into the terminal
// after the program has ended, so it arrives after everything of its.
constexpr std::string_view kEndMarker = "\x1d<end of run>\x1d";

void SetNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Reads whatever is there without waiting; false once the other side is gone.
bool ReadAvailable(int fd, std::string& into) {
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      into.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    return count < 0 && errno == EAGAIN;
  }
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  return {fds[0], fds[1]};
}

// The descriptor the child gets for one stream; `ours` is the end we keep.
int StreamFd(Stream stream, int terminal, bool for_reading, int& ours) {
  switch (stream) {
    case Stream::kTerminal: return terminal;
    case Stream::kDevNull: return open("/dev/null", (for_reading ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    case Stream::kPipe: {
      const Pipe pipe = MakePipe();
      ours = for_reading ? pipe.write : pipe.read;
      return for_reading ? pipe.read : pipe.write;
    }
  }
  return -1;
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void RunChild(int terminal, int in, int out, int err, char* const argv[],
                           char* const envp[], const sigset_t& ignored) {
  // A terminal can become the controlling one only for a session leader that has none yet, so
  // setsid comes before TIOCSCTTY. It also makes the child's pid its process group id, which the
  // kill(-child_, ...) calls depend on.
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  // The copies dup2 makes do not carry close-on-exec, so they survive the exec while the originals
  // close.
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would dump one
  sigset_t none;
  sigemptyset(&none);
  // The signal mask is inherited through fork and exec, so a signal blocked in the test runner
  // would stay blocked in the program.
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Whatever the test runner ignores or handles, the program starts as a
  // shell's job does: every signal with its default action but those asked
  // to be ignored.
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal == SIGKILL || signal == SIGSTOP) continue;
    ::signal(signal, sigismember(&ignored, signal) == 1 ? SIG_IGN : SIG_DFL);
  }
  execvpe(argv[0], argv, envp);
  static constexpr char kMessage[] = "cannot start the program\n";
  // By default standard error is a pipe, so this text ends up in error_. _exit then leaves without
  // running the exit handlers or flushing the stdio buffers copied from the parent.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(127);
}

// Variables that would change what a program believes about its terminal or
// its locale: an inherited environment is given none of them.
bool TellsAboutTheTerminal(std::string_view entry) {
  for (std::string_view prefix : {"TERM=", "LANG=", "LC_", "LANGUAGE=", "ESCDELAY=", "LINES=", "COLUMNS=",
                                  "TMUX=", "STY=", "COLORTERM=", "TERMINFO="}) {
    if (entry.starts_with(prefix)) return true;
  }
  return false;
}

bool SetByCaller(std::string_view entry, const std::vector<std::string>& extra) {
  for (const std::string& variable : extra) {
    // The compared prefix includes the '=': "PATH=/x" replaces "PATH=/bin" but leaves "PATHS=1"
    // alone. Each variable needs its '=', since without one npos + 1 wraps to 0 and the empty
    // prefix matches every entry.
    if (entry.starts_with(std::string_view(variable).substr(0, variable.find('=') + 1))) return true;
  }
  return false;
}

std::vector<std::string> ChildEnvironment(const PtyOptions& options) {
  std::vector<std::string> base;
  if (options.inherit_environment) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (!TellsAboutTheTerminal(*entry)) base.emplace_back(*entry);
    }
  } else {
    for (const char* name : {"PATH", "HOME", "TMPDIR"}) {
      if (const char* value = std::getenv(name)) base.push_back(std::string(name) + "=" + value);
    }
  }
  std::vector<std::string> environment = {"TERM=" + options.term, "LANG=" + options.lang};
  for (std::string& entry : base) {
    if (!SetByCaller(entry, options.environment)) environment.push_back(std::move(entry));
  }
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());
  return environment;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged until exec. The closing null is what execvpe takes as the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

PtyProgram::PtyProgram(const PtyOptions& options) {
  if (options.argv.empty()) throw std::runtime_error("no program to start");
  winsize size{};
  size.ws_row = options.rows;
  size.ws_col = options.columns;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  // openpty leaves both ends inheritable. A copy of the master kept by the program would stop the
  // terminal from going away when we close ours.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  if (tcgetattr(slave_, &modes_before_) != 0) throw std::runtime_error("tcgetattr failed");

  // Everything the child needs is made before the fork: after it, the child
  // only sets up its terminal and calls exec.
  const int in = StreamFd(options.input, slave_, true, input_pipe_);
  const int out = StreamFd(options.output, slave_, false, output_pipe_);
  const int err = StreamFd(options.error, slave_, false, error_pipe_);

  std::vector<std::string> arguments = options.argv;
  std::vector<std::string> environment = ChildEnvironment(options);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  sigset_t ignored;
  sigemptyset(&ignored);
  if (options.ignore_hangup) sigaddset(&ignored, SIGHUP);
  for (int signal : options.ignored_signals) sigaddset(&ignored, signal);

  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) RunChild(slave_, in, out, err, argv.data(), envp.data(), ignored);

  // The parent has to drop the child's pipe ends: while it held a write end itself, the read end
  // would never report end of file and ReadRest would wait until its deadline.
  for (int fd : {in, out, err}) {
    if (fd != slave_) close(fd);
  }
  if (!options.hold_terminal) CloseIfOpen(slave_);
  for (int fd : {master_, output_pipe_, error_pipe_}) {
    if (fd >= 0) SetNonBlocking(fd);
  }
}

PtyProgram::~PtyProgram() {
  if (!ended_) {
    // The group exists only once the child has called setsid, so the child is also killed by its
    // own pid. After WaitForEnd the pid is reaped and could belong to another process, hence the
    // check of ended_.
    kill(-child_, SIGKILL);
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  for (int* fd : {&master_, &slave_, &input_pipe_, &output_pipe_, &error_pipe_}) CloseIfOpen(*fd);
}

std::optional<termios> PtyProgram::ModesNow() const {
  termios modes{};
  if (tcgetattr(slave_, &modes) != 0) return std::nullopt;
  return modes;
}

// While the terminal is in canonical mode the kernel counts only completed lines here; in raw mode
// it counts every byte.
std::size_t PtyProgram::UnreadInput() const {
  int count = 0;
  if (ioctl(slave_, FIONREAD, &count) != 0) return 0;
  return static_cast<std::size_t>(count);
}

void PtyProgram::ReadPipes() {
  if (output_pipe_ >= 0 && !ReadAvailable(output_pipe_, piped_)) CloseIfOpen(output_pipe_);
  if (error_pipe_ >= 0 && !ReadAvailable(error_pipe_, error_)) CloseIfOpen(error_pipe_);
}

// Offers at most kChunk bytes per write and moves input_at_ by what was taken: 10000 queued bytes
// go as 4096, 4096 and 1808 if the terminal accepts them all. The queue is emptied only once it is
// fully sent, while written_ keeps the running total.
void PtyProgram::WriteQueued() {
  while (Unwritten() > 0) {
    const ssize_t count = write(master_, input_.data() + input_at_, std::min(kChunk, Unwritten()));
    if (count > 0) {
      input_at_ += static_cast<std::size_t>(count);
      written_ += static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    break;  // the terminal's input queue is full
  }
  if (Unwritten() == 0) {
    input_.clear();
    input_at_ = 0;
  }
}

ReadStatus PtyProgram::ReadSome(std::chrono::nanoseconds timeout) {
  const bool to_write = master_ >= 0 && typing_ && Unwritten() > 0;
  const bool to_read = master_ >= 0 && reading_;
  std::vector<pollfd> fds;
  // The master is left out when there is nothing to do with it, and POLLOUT is asked for only with
  // keys queued; a writable terminal would otherwise end every poll at once.
  if (to_read || to_write) {
    fds.push_back({master_, static_cast<short>((to_read ? POLLIN : 0) | (to_write ? POLLOUT : 0)), 0});
  }
  for (int fd : {output_pipe_, error_pipe_}) {
    if (fd >= 0) fds.push_back({fd, POLLIN, 0});
  }
  if (fds.empty()) {
    std::this_thread::sleep_for(timeout);
    return master_ >= 0 ? ReadStatus::kTimeout : ReadStatus::kClosed;
  }
  // A negative timeout becomes 0, a plain check. 1.5 s splits into 1 s and 500000000 ns.
  const auto ns = std::max<std::int64_t>(timeout.count(), 0);
  const timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  ppoll(fds.data(), fds.size(), &wait, nullptr);
  const std::size_t before = output_.size();
  // False once nothing holds the program's side (EIO).
  const bool held = !to_read || ReadAvailable(master_, output_);
  if (to_write) WriteQueued();
  ReadPipes();
  // Only terminal output counts as kData; bytes from the pipes end the poll early but give
  // kTimeout. When the last output and the close arrive together, kData is returned first and the
  // next call gives kClosed.
  if (output_.size() > before) return ReadStatus::kData;
  return held ? ReadStatus::kTimeout : ReadStatus::kClosed;
}

bool PtyProgram::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    // The condition is tested before the clock, so it is checked at least once even with a
    // deadline of zero.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    ReadSome(std::chrono::milliseconds(10));
  }
}

std::optional<std::size_t> PtyProgram::WaitForText(std::string_view text, std::size_t from) {
  std::size_t found = std::string::npos;
  PumpUntil([&] {
    // Each pass searches again from `from`, so a text split between two reads is still found.
    found = output_.find(text, std::min(from, output_.size()));
    return found != std::string::npos;
  }, kDeadline);
  if (found == std::string::npos) return std::nullopt;
  return found;
}

// Makes one pass without waiting; keys the terminal does not take now stay queued for later
// ReadSome calls.
void PtyProgram::Type(std::string_view bytes) {
  input_.append(bytes);
  ReadSome(std::chrono::nanoseconds(0));
}

void PtyProgram::SignalGroup(int signal) const { kill(-child_, signal); }

void PtyProgram::Resize(int columns, int rows) const {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProgram::CloseTerminal() { CloseIfOpen(master_); }

char PtyProgram::State() const { return ProcessState(child_); }

double PtyProgram::CpuSeconds() const { return static_cast<double>(CpuTimeNs(child_).value_or(0)) / 1e9; }

long PtyProgram::BlockedInSystemCall() const { return BlockedSystemCall(child_).value_or(-1); }

std::optional<Ending> PtyProgram::WaitForEnd(std::chrono::milliseconds deadline) {
  typing_ = false;  // what is left of the keys would only be echoed once the modes are back
  int status = 0;
  rusage usage{};
  // wait4 returns 0 while the child runs and its pid exactly once, when it reaps it; PumpUntil
  // stops at that success, so status and usage stay as filled in.
  const bool reaped = PumpUntil([&] { return wait4(child_, &status, WNOHANG, &usage) == child_; }, deadline);
  if (!reaped) return std::nullopt;
  ended_ = true;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  ReadRest();
  return Ending{status, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void PtyProgram::ReadRest() {
  // A pipe closes only when its last writer has gone, so a descendant that kept it open holds this
  // up until the deadline.
  PumpUntil([&] { return output_pipe_ < 0 && error_pipe_ < 0; }, kDeadline);
  if (master_ < 0 || slave_ < 0) return;
  const std::size_t before = output_.size();
  // Terminal output keeps its order, so once the marker is read everything the program wrote
  // before it is in output_. Reading must not be stopped, or the marker cannot arrive. It is then
  // cut out, leaving only the program's bytes.
  [[maybe_unused]] const ssize_t written = write(slave_, kEndMarker.data(), kEndMarker.size());
  std::size_t found = std::string::npos;
  PumpUntil([&] { return (found = output_.find(kEndMarker, before)) != std::string::npos; }, kDeadline);
  if (found != std::string::npos) output_.erase(found, kEndMarker.size());
}

// Signal 0 delivers nothing and only tests whether the group exists; a failure other than ESRCH,
// such as EPERM, means something is still there.
bool PtyProgram::NothingLeft() const { return kill(-child_, 0) != 0 && errno == ESRCH; }

// A raw status of 32512 (127 * 256) reads "exit status 127", and 15 reads "death by SIGTERM". A
// signal without a known abbreviation reads "death by SIG?".
std::string DescribeStatus(int wait_status) {
  if (WIFEXITED(wait_status)) return "exit status " + std::to_string(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) {
    const char* name = sigabbrev_np(WTERMSIG(wait_status));
    return std::string("death by SIG") + (name ? name : "?");
  }
  return "wait status " + std::to_string(wait_status);
}

}  // namespace tallywick::testing
