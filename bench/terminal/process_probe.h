// What /proc tells about a running program: whether it is waiting for
// input, the CPU time it has used, its context switches and its memory.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tallywick::bench {

enum class WaitState {
  kWaitingForInput,  // blocked in read, poll, select or epoll
  kWaitingForChild,  // blocked in wait4 or waitid (a shell running a command)
  kBusy,             // running, runnable, or blocked in anything else
  kGone,             // exited (or a zombie)
  kUnknown,          // /proc does not say (no permission)
};

// The state of the process's main thread, from /proc/<pid>/syscall.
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

}  // namespace tallywick::bench
