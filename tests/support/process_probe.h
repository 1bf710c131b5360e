// What /proc tells about a running program: its state, the system call it
// is blocked in and so whether it is waiting for a key, the CPU time it has
// used, its context switches and its memory.  The tests on a pseudo-terminal
// and the terminal benchmark ask the same questions here.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tallywick::testing {

enum class WaitState {
  kWaitingForInput,  // blocked in read, poll, select or epoll
  kWaitingForChild,  // blocked in wait4 or waitid (a shell running a command)
  kBusy,             // running, runnable, or blocked in anything else
  kGone,             // exited (or a zombie)
  kUnknown,          // /proc does not say (no permission)
};

// The state letter of /proc/<pid>/stat: 'R' running, 'S' asleep, 'D' in an
// uninterruptible wait, 'T' stopped, 'Z' a zombie; '?' once it is gone.
char ProcessState(pid_t pid);

// The number of the system call the process sleeps in (from
// /proc/<pid>/syscall); nothing while it runs, or when /proc does not say.
std::optional<long> BlockedSystemCall(pid_t pid);

// The system call a process sleeps in, with its six arguments as
// /proc/<pid>/syscall gives them: poll(fds, 1, 2000) is {SYS_poll, {fds, 1,
// 2000, ...}}.  Nothing while it runs, or when /proc does not say.
struct BlockedCall {
  long number = -1;
  std::array<std::uint64_t, 6> arguments{};
};
std::optional<BlockedCall> BlockedCallOf(pid_t pid);

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent);

// The state of the process's main thread: asleep in a system call that
// waits for input, not merely asleep.
WaitState ProbeWaitState(pid_t pid);

// True when every process of the session `session` is waiting for input or
// for a child, and at least one waits for input: nothing in the session can
// send more output before a key arrives. Nothing when /proc does not say.
std::optional<bool> SessionWaitsForInput(pid_t session);

// CPU time of all threads in nanoseconds: the scheduler's own sum from
// /proc/<pid>/task/*/schedstat, else utime+stime in clock ticks.
std::optional<std::int64_t> CpuTimeNs(pid_t pid);

// Voluntary plus involuntary context switches of all threads: each wake-up
// of an idle program costs at least one.
std::optional<std::int64_t> ContextSwitches(pid_t pid);

// A "kB" field of /proc/<pid>/status, such as "VmHWM".
std::optional<std::int64_t> StatusKib(pid_t pid, std::string_view field);

}  // namespace tallywick::testing
