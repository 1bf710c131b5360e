// The probe tells a process waiting for input from one that only sleeps, and
// names the system call it is blocked in.
#include "tests/support/process_probe.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tallywick::testing {
namespace {

// A child that does one thing until it is killed.
class Child {
 public:
  template <typename Body>
  explicit Child(Body body) {
    pid_ = fork();
    if (pid_ == 0) {
      body();
      _exit(0);
    }
  }
  ~Child() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Asks until the answer is `wanted` or ten seconds have passed; the last answer.
WaitState WaitForState(pid_t pid, WaitState wanted) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  WaitState state = ProbeWaitState(pid);
  while (state != wanted && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    state = ProbeWaitState(pid);
  }
  return state;
}

TEST(ProcessProbeTest, AReadOnAnEmptyPipeIsAWaitForInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child reader([&] {
    char byte;
    [[maybe_unused]] const ssize_t n = read(fds[0], &byte, 1);
  });
  EXPECT_EQ(WaitForState(reader.Pid(), WaitState::kWaitingForInput), WaitState::kWaitingForInput);
  EXPECT_EQ(ProcessState(reader.Pid()), 'S');
  EXPECT_EQ(BlockedSystemCall(reader.Pid()), SYS_read);
  close(fds[0]);
  close(fds[1]);
}

// Asleep, but not for a key: a probe that took any sleep for a wait would
// let a test go on while the program is still at work.
TEST(ProcessProbeTest, ASleepIsNoWaitForInput) {
  Child sleeper([] {
    for (;;) pause();
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ProcessState(sleeper.Pid()) != 'S' && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(ProcessState(sleeper.Pid()), 'S');
  EXPECT_EQ(ProbeWaitState(sleeper.Pid()), WaitState::kBusy);
  EXPECT_NE(BlockedSystemCall(sleeper.Pid()), std::nullopt);
}

// A poll on one descriptor for two seconds reads back with its arguments,
// and the sleeper is found among its parent's children.
TEST(ProcessProbeTest, ThePollAProcessSleepsInShowsItsArguments) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Child poller([&] {
    for (;;) {
      pollfd p{fds[0], POLLIN, 0};
      poll(&p, 1, 2000);
    }
  });
  EXPECT_EQ(WaitForState(poller.Pid(), WaitState::kWaitingForInput), WaitState::kWaitingForInput);
  const std::optional<BlockedCall> call = BlockedCallOf(poller.Pid());
  ASSERT_TRUE(call.has_value());
  EXPECT_TRUE(call->number == SYS_poll || call->number == SYS_ppoll) << call->number;
  EXPECT_EQ(call->arguments[1], 1u);  // one descriptor
  if (call->number == SYS_poll) {
    EXPECT_EQ(call->arguments[2], 2000u);  // ppoll's third argument points to its timeout
  }
  const std::vector<pid_t> children = ChildrenOf(getpid());
  EXPECT_NE(std::find(children.begin(), children.end(), poller.Pid()), children.end());
  close(fds[0]);
  close(fds[1]);
}

TEST(ProcessProbeTest, AnEndedProcessIsGone) {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_EQ(ProbeWaitState(pid), WaitState::kGone);
  EXPECT_EQ(ProcessState(pid), '?');
  EXPECT_EQ(BlockedSystemCall(pid), std::nullopt);
}

}  // namespace
}  // namespace tallywick::testing
