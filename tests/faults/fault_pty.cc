/*
 * Starts a program in a child process on a fresh pseudo-terminal and drives it from the parent,
 * which types, reads, signals and resizes, then learns how the program ended. Terminal traffic
 * goes through Pump: Type queues bytes, Pump moves them out and collects what came back. PumpUntil
 * repeats Pump until a condition holds or a deadline passes, so output keeps draining during a
 * wait. WaitForEnd stops typing, reaps the child and then gathers the last output. The parent
 * keeps its own slave descriptor open, so modes can be read and the end marker written after the
 * program has gone.
 */
#include "tests/faults/fault_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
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
    // EAGAIN means empty for now, so the descriptor stays in use; end of file (a count of 0) and
    // other errors give false.
    return count < 0 && errno == EAGAIN;
  }
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  // Without close-on-exec the program would inherit our ends too, and could hold open the write
  // end of its own input and never see it end.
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
                           char* const envp[], bool ignore_hangup) {
  // A new session makes the child a group leader, so its group id equals child_ and kill(-child_)
  // reaches it; only a session leader can then take the terminal as its controlling one.
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  // The copies dup2 makes do not carry close-on-exec, so these three survive the exec while the
  // originals close.
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would dump one
  // A blocked mask and ignored signals pass through exec, so both are reset here whatever the test
  // runner had set. By the same rule the ignored SIGHUP below lasts into the program.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGTSTP, SIGCONT, SIGWINCH}) {
    ::signal(signal, SIG_DFL);
  }
  if (ignore_hangup) ::signal(SIGHUP, SIG_IGN);
  execve(argv[0], argv, envp);
  _exit(127);
}

std::vector<std::string> CleanEnvironment(const FaultRunOptions& options) {
  std::vector<std::string> environment = {"TERM=" + options.term, "LANG=C.UTF-8"};
  for (const char* name : {"PATH", "HOME", "TMPDIR"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());
  return environment;
}

// The pointers refer into `strings`, which must outlive them unchanged; execve needs the closing
// null.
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

FaultPty::FaultPty(const FaultRunOptions& options) {
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  if (tcgetattr(slave_, &modes_before_) != 0) throw std::runtime_error("tcgetattr failed");

  int in = StreamFd(options.input, slave_, true, input_pipe_);
  int out = StreamFd(options.output, slave_, false, output_pipe_);
  const Pipe err = MakePipe();
  error_pipe_ = err.read;

  // Built before the fork, because allocating memory in the child could hang on a lock another
  // thread held.
  std::vector<std::string> arguments = {options.program};
  std::vector<std::string> environment = CleanEnvironment(options);
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);

  child_ = fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) RunChild(slave_, in, out, err.write, argv.data(), envp.data(), options.ignore_hangup);

  // While we held a write end, the pipe would never report its end and ReadRest would wait out its
  // deadline. slave_ is spared because later calls use it.
  close(err.write);
  if (in != slave_) close(in);
  if (out != slave_) close(out);
  for (int fd : {master_, output_pipe_, error_pipe_}) {
    if (fd >= 0) SetNonBlocking(fd);
  }
}

FaultPty::~FaultPty() {
  // Once reaped, the process id may belong to another process, so nothing is killed. Otherwise the
  // child is also killed by its own id, in case it has not reached setsid and its group does not
  // exist yet.
  if (!ended_) {
    kill(-child_, SIGKILL);
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  for (int* fd : {&master_, &slave_, &input_pipe_, &output_pipe_, &error_pipe_}) CloseIfOpen(*fd);
}

std::optional<termios> FaultPty::ModesNow() const {
  termios modes{};
  if (tcgetattr(slave_, &modes) != 0) return std::nullopt;
  return modes;
}

std::size_t FaultPty::UnreadInput() const {
  int count = 0;
  if (ioctl(slave_, FIONREAD, &count) != 0) return 0;
  return static_cast<std::size_t>(count);
}

void FaultPty::ReadPipes() {
  // A finished pipe must leave the poll set, or its hang-up would wake every poll at once;
  // ReadRest also waits for the -1.
  if (output_pipe_ >= 0 && !ReadAvailable(output_pipe_, piped_)) CloseIfOpen(output_pipe_);
  if (error_pipe_ >= 0 && !ReadAvailable(error_pipe_, error_)) CloseIfOpen(error_pipe_);
}

void FaultPty::Pump(int timeout_ms) {
  const bool to_write = master_ >= 0 && typing_ && Unwritten() > 0;
  const bool to_read = master_ >= 0 && reading_;
  std::vector<pollfd> fds;
  if (to_read || to_write) {
    fds.push_back({master_, static_cast<short>((to_read ? POLLIN : 0) | (to_write ? POLLOUT : 0)), 0});
  }
  for (int fd : {output_pipe_, error_pipe_}) {
    if (fd >= 0) fds.push_back({fd, POLLIN, 0});
  }
  // With nothing to poll, sleeping keeps PumpUntil from spinning.
  if (fds.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
    return;
  }
  poll(fds.data(), fds.size(), timeout_ms);
  if (to_read) ReadAvailable(master_, output_);  // EIO once nothing holds the other side
  if (to_write) {
    while (Unwritten() > 0) {
      // A write may take less than offered: with 10000 bytes queued and room for 6000, 4096 go,
      // then 1904, and the other 4096 wait for a later Pump.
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
  ReadPipes();
}

bool FaultPty::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    // The short timeout gets conditions that wake no descriptor, such as a process state, checked
    // again about every 10 ms.
    Pump(10);
  }
}

std::optional<std::size_t> FaultPty::WaitForText(std::string_view text, std::size_t from) {
  std::size_t found = std::string::npos;
  PumpUntil([&] {
    found = output_.find(text, std::min(from, output_.size()));
    return found != std::string::npos;
  }, kDeadline);
  if (found == std::string::npos) return std::nullopt;
  return found;
}

void FaultPty::Type(std::string_view bytes) {
  input_.append(bytes);
  // Sends what fits now without waiting; the rest of a long text needs further pumping.
  Pump(0);
}

void FaultPty::SignalGroup(int signal) const { kill(-child_, signal); }

void FaultPty::Resize(int columns, int rows) const {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The kernel sends SIGWINCH to the terminal's foreground group when the size changes.
  ioctl(master_, TIOCSWINSZ, &size);
}

// Closing the master hangs up the terminal, though we still hold the slave.
void FaultPty::CloseTerminal() { CloseIfOpen(master_); }

namespace {

// The fields of /proc/PID/stat after the command name, from field 3 on.
std::vector<std::string> StatFields(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name may itself hold spaces and parentheses, so the last one ends it: "42 (a) b) S 1"
  // gives "S", "1".
  const std::size_t name_end = text.rfind(')');
  std::vector<std::string> fields;
  if (name_end == std::string::npos) return fields;
  std::istringstream rest(text.substr(name_end + 1));
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

}  // namespace

char FaultPty::State() const {
  const std::vector<std::string> fields = StatFields(child_);
  return fields.empty() ? '?' : fields[0][0];
}

double FaultPty::CpuSeconds() const {
  const std::vector<std::string> fields = StatFields(child_);
  if (fields.size() < 13) return 0.0;
  // Index is field number less 3: utime is field 14 and stime 15, hence 11 and 12.
  const double ticks = std::stod(fields[11]) + std::stod(fields[12]);  // utime, stime
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long FaultPty::BlockedInSystemCall() const {
  // "NUMBER ARGUMENTS...", or "running".
  std::ifstream file("/proc/" + std::to_string(child_) + "/syscall");
  long number = -1;
  if (!(file >> number)) return -1;
  // A stopped process may show a call number too, so only a sleeping one counts as blocked.
  return State() == 'S' ? number : -1;
}

std::optional<Ending> FaultPty::WaitForEnd() {
  typing_ = false;  // what is left of the keys would only be echoed once the modes are back
  int status = 0;
  rusage usage{};
  // Polling with WNOHANG keeps output draining; a plain wait could hang on a program stuck writing
  // to a full terminal.
  const bool reaped = PumpUntil([&] { return wait4(child_, &status, WNOHANG, &usage) == child_; }, kDeadline);
  if (!reaped) return std::nullopt;
  ended_ = true;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  ReadRest();
  return Ending{status, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void FaultPty::ReadRest() {
  PumpUntil([&] { return output_pipe_ < 0 && error_pipe_ < 0; }, kDeadline);
  if (master_ < 0) return;
  // The search starts past what was already read, as the marker can only come after it.
  const std::size_t before = output_.size();
  [[maybe_unused]] const ssize_t written = write(slave_, kEndMarker.data(), kEndMarker.size());
  std::size_t found = std::string::npos;
  PumpUntil([&] { return (found = output_.find(kEndMarker, before)) != std::string::npos; }, kDeadline);
  if (found != std::string::npos) output_.erase(found, kEndMarker.size());
}

// Signal 0 only tests for existence. An unreaped child still counts as a member, so this can hold
// only after WaitForEnd has reaped it.
bool FaultPty::NothingLeft() const { return kill(-child_, 0) != 0 && errno == ESRCH; }

std::string DescribeStatus(int wait_status) {
  if (WIFEXITED(wait_status)) return "exit status " + std::to_string(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) {
    // The name comes without its prefix, "KILL" giving "death by SIGKILL"; an unknown signal gives
    // null and "SIG?".
    const char* name = sigabbrev_np(WTERMSIG(wait_status));
    return std::string("death by SIG") + (name ? name : "?");
  }
  return "wait status " + std::to_string(wait_status);
}

}  // namespace tallywick::testing
