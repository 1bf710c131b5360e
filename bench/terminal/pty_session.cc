#include "bench/terminal/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace tallywick::bench {
namespace {

// Variables the benchmark sets itself, or that would change what the
// program believes about its terminal.
bool Replaced(std::string_view entry) {
  for (std::string_view prefix : {"TERM=", "LANG=", "LC_", "LANGUAGE=", "ESCDELAY=", "LINES=", "COLUMNS=",
                                  "TMUX=", "STY=", "COLORTERM=", "TERMINFO="}) {
    if (entry.starts_with(prefix)) return true;
  }
  return false;
}

bool SetByCaller(std::string_view entry, const std::vector<std::string>& extra_env) {
  for (const std::string& extra : extra_env) {
    const std::string_view name = std::string_view(extra).substr(0, extra.find('=') + 1);
    if (entry.starts_with(name)) return true;
  }
  return false;
}

std::vector<std::string> ChildEnvironment(const TerminalSetting& setting, const std::vector<std::string>& extra_env) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!Replaced(*entry) && !SetByCaller(*entry, extra_env)) env.emplace_back(*entry);
  }
  env.push_back("TERM=" + setting.term);
  env.push_back("LANG=" + setting.lang);
  env.push_back("ESCDELAY=" + setting.escdelay);
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

timespec ToTimespec(Clock::duration d) {
  if (d < Clock::duration::zero()) d = Clock::duration::zero();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
  return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, const TerminalSetting& setting,
                       const std::vector<std::string>& extra_env) {
  if (argv.empty()) throw std::runtime_error("no program to start");
  // Everything the child needs is built before the fork: after it, the
  // child only calls exec.
  std::vector<std::string> env = ChildEnvironment(setting, extra_env);
  std::vector<std::string> args = argv;
  std::vector<char*> envp = Pointers(env);
  std::vector<char*> argp = Pointers(args);
  winsize size{};
  size.ws_row = setting.rows;
  size.ws_col = setting.columns;
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    execvpe(argp[0], argp.data(), envp.data());
    static constexpr char kMessage[] = "pty_bench: cannot start the program\n";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(127);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  Stop();
  if (master_ >= 0) close(master_);
}

void PtySession::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd fd{master_, POLLOUT, 0};
      poll(&fd, 1, 100);
    } else if (n < 0 && errno != EINTR) {
      return;  // the program is gone; the reader will notice
    }
  }
}

ReadStatus PtySession::ReadSome(std::string& out, Clock::duration timeout) {
  pollfd fd{master_, POLLIN, 0};
  const timespec wait = ToTimespec(timeout);
  const int ready = ppoll(&fd, 1, &wait, nullptr);
  if (ready == 0) return ReadStatus::kTimeout;
  if (ready < 0) return errno == EINTR ? ReadStatus::kTimeout : ReadStatus::kClosed;
  bool got = false;
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      got = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return got ? ReadStatus::kData : ReadStatus::kTimeout;
    // EIO (or 0): the last holder of the slave side has closed it.
    return got ? ReadStatus::kData : ReadStatus::kClosed;
  }
}

std::optional<int> PtySession::WaitForExit(Clock::duration timeout) {
  if (exit_status_) return exit_status_;
  const Clock::time_point deadline = Clock::now() + timeout;
  std::string dropped;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      exit_status_ = DecodeStatus(status);
      return exit_status_;
    }
    if (done < 0) return std::nullopt;
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return std::nullopt;
    const auto step = std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(2));
    // Once the slave side is closed the master reads at once; sleep instead.
    if (ReadSome(dropped, step) == ReadStatus::kClosed) usleep(1000);
    dropped.clear();
  }
}

void PtySession::Stop() {
  if (pid_ <= 0 || exit_status_) return;
  kill(pid_, SIGTERM);
  if (WaitForExit(std::chrono::milliseconds(500))) return;
  kill(pid_, SIGKILL);
  WaitForExit(std::chrono::seconds(2));
}

}  // namespace tallywick::bench
