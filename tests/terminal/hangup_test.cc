// The terminal going away under the program: it must end (status 3) rather
// than spin on a dead terminal.  Run on a pseudo-terminal of our own, whose
// other side the test closes; SIGHUP is ignored, as under nohup, so that the
// program sees the end of its input rather than the signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

[[noreturn]] void RunKeyshowOnTheTerminal() {
  signal(SIGHUP, SIG_IGN);
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LC_ALL");
  execl(KEYSHOW_PATH, KEYSHOW_PATH, static_cast<char*>(nullptr));
  _exit(127);
}

// Reads what the program draws until `text` has appeared.
bool WaitForOutput(int master, const std::string& text) {
  std::string output;
  return PollUntil([&] {
    pollfd p{master, POLLIN, 0};
    char buffer[4096];
    while (poll(&p, 1, 0) > 0) {
      const ssize_t count = read(master, buffer, sizeof buffer);
      if (count <= 0) return false;
      output.append(buffer, static_cast<std::size_t>(count));
    }
    return output.find(text) != std::string::npos;
  });
}

TEST(HangupTest, TheProgramEndsWithStatus3WhenTheTerminalGoesAway) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) RunKeyshowOnTheTerminal();
  ASSERT_TRUE(WaitForOutput(master, "COUNT 0"));
  close(master);
  int status = 0;
  const bool ended = PollUntil([&] { return waitpid(child, &status, WNOHANG) == child; });
  if (!ended) kill(child, SIGKILL);
  ASSERT_TRUE(ended) << "the program did not end when its terminal went away";
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
}  // namespace tallywick::testing
