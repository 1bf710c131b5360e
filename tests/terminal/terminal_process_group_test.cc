// Whether a stop can happen, asked in processes arranged as a shell, tmux
// and setsid arrange them: the answer is the system's own rule for an
// orphaned process group.
#include "terminal/terminal_process_group.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tallywick {
namespace {

constexpr int kOrphaned = 10;
constexpr int kNotOrphaned = 11;
constexpr int kSetUpFailed = 12;

// Runs `body` in a child and gives back its exit status (kSetUpFailed when
// it did not exit normally).
int InChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return kSetUpFailed;
  return WEXITSTATUS(status);
}

int Answer() { return ProcessGroupIsOrphaned() ? kOrphaned : kNotOrphaned; }

// In a group of its own inside the caller's session: its parent, in the
// session and another group, can continue it.
int JobOfItsOwn() { return setpgid(0, 0) == 0 ? Answer() : kSetUpFailed; }

TEST(ProcessGroupTest, AJobWhoseParentIsInTheSessionCanBeStopped) {
  EXPECT_EQ(InChild(JobOfItsOwn), kNotOrphaned);
}

// Leading a new session (setsid, a tmux window's command): the parent is in
// another session.
TEST(ProcessGroupTest, ASessionLeaderIsOrphaned) {
  EXPECT_EQ(InChild([] { return setsid() >= 0 ? Answer() : kSetUpFailed; }), kOrphaned);
}

// A program run by a script that leads a session: the parent is in the
// group, and nobody above it is in the session.
TEST(ProcessGroupTest, AChildInASessionLeadersGroupIsOrphaned) {
  EXPECT_EQ(InChild([] { return setsid() >= 0 ? InChild(Answer) : kSetUpFailed; }), kOrphaned);
}

// A program run by a script in a job of its own (sh -c 'program; :'): the
// parent is in the group, but the script's parent, in the session and
// another group, can continue them.
TEST(ProcessGroupTest, AChildOfAScriptInAJobCanBeStopped) {
  EXPECT_EQ(InChild([] {
              if (setsid() < 0) return kSetUpFailed;
              return InChild([] { return setpgid(0, 0) == 0 ? InChild(Answer) : kSetUpFailed; });
            }),
            kNotOrphaned);
}

}  // namespace
}  // namespace tallywick
