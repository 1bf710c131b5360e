/*
 * Runs a program on the far side of a 25 by 80 pseudo-terminal and drives it through master_.
 * Bytes read gather in unread_ and move to output_ only up to each match. ended_ records that the
 * child was reaped, so the destructor kills and waits only otherwise.
 */
#include "tests/terminal/pty_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

namespace {

[[noreturn]] void RunChild(const std::string& program, const PtyRun::Options& options) {
  if (options.ignore_hangup) signal(SIGHUP, SIG_IGN);
  setenv("TERM", options.term.c_str(), 1);
  setenv("LANG", "C.UTF-8", 1);
  for (const char* name : {"LC_ALL", "LC_CTYPE", "ESCDELAY"}) unsetenv(name);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  // Reached only if execl fails; _exit skips the exit handlers and stdio buffers inherited from
  // the parent.
  _exit(127);
}

}  // namespace

PtyRun::PtyRun(const std::string& program, const Options& options) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) RunChild(program, options);
}

PtyRun::~PtyRun() {
  if (!ended_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

bool PtyRun::ReadUntil(std::string_view text) {
  return PollUntil([&] {
    pollfd p{master_, POLLIN, 0};
    char buffer[4096];
    while (master_ >= 0 && poll(&p, 1, 0) > 0) {
      const ssize_t count = read(master_, buffer, sizeof buffer);
      // End of input or an error stops the reading, but text gathered earlier is still searched.
      if (count <= 0) break;
      unread_.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t found = unread_.find(text);
    if (found == std::string::npos) return false;
    // With "abcd" unread and "bc" sought, "abc" moves to output_ and "d" waits for the next call.
    output_ += unread_.substr(0, found + text.size());
    unread_.erase(0, found + text.size());
    return true;
  });
}

void PtyRun::Type(std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(master_, bytes.data(), bytes.size());
}

void PtyRun::Hangup() {
  close(master_);
  // Keeps ReadUntil and the destructor off a closed descriptor, whose number may be reused.
  master_ = -1;
}

std::optional<int> PtyRun::WaitForEnd() {
  int status = 0;
  if (!PollUntil([&] { return waitpid(child_, &status, WNOHANG) == child_; })) return std::nullopt;
  ended_ = true;
  return status;
}

}  // namespace tallywick::testing
