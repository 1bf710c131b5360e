/*
 * Answers each question by reading /proc afresh and keeps nothing between calls. A process can
 * move on or exit between two reads, so an answer is a snapshot, and a failed read becomes an
 * empty result, '?' or kGone. ProbeWaitState joins the state letter with the system call number,
 * and SessionWaitsForInput applies it to the processes of a session. ReadProcFile leaves its
 * reason in errno, which ProbeWaitState uses to tell a process that has ended from one it may not
 * look at.
 */
#include "tests/support/process_probe.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tallywick::testing {
namespace {

std::string ProcPath(pid_t pid, std::string_view rest) {
  return "/proc/" + std::to_string(pid) + "/" + std::string(rest);
}

// Reads a small /proc file; errno tells why when nothing came back.
std::optional<std::string> ReadProcFile(const std::string& path) {
  // The "e" closes the descriptor on exec, so a program started meanwhile does not inherit it.
  std::FILE* file = std::fopen(path.c_str(), "re");
  if (file == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  // Reads until nothing more comes, because files in /proc report a size of 0 and cannot be
  // measured first.
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  // fclose may change errno, so the reason for the failed read is kept across it.
  const int saved = errno;
  std::fclose(file);
  if (failed) {
    errno = saved;
    return std::nullopt;
  }
  return text;
}

// The calls in #ifdef are missing on some architectures, which offer only the newer forms such as
// ppoll and epoll_pwait.
bool IsInputWait(long number) {
  switch (number) {
    case SYS_read:
    case SYS_readv:
    case SYS_pselect6:
    case SYS_ppoll:
    case SYS_epoll_pwait:
#ifdef SYS_poll
    case SYS_poll:
#endif
#ifdef SYS_select
    case SYS_select:
#endif
#ifdef SYS_epoll_wait
    case SYS_epoll_wait:
#endif
#ifdef SYS_epoll_pwait2
    case SYS_epoll_pwait2:
#endif
      return true;
    default:
      return false;
  }
}

// The first field of /proc/<pid>/syscall: "running" while on a CPU or
// runnable, "-1" when blocked outside a system call, else the number of the
// system call it is blocked in.
std::optional<long> SystemCallNumber(std::string_view text) {
  // Parsing stops at the first character that is no digit: "0 0x3 ..." gives 0, "-1 ..." gives -1,
  // and "running" fails and gives nothing.
  long number = -1;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc()) return std::nullopt;
  return number;
}

bool IsChildWait(long number) { return number == SYS_wait4 || number == SYS_waitid; }

// The fields of /proc/<pid>/stat after the command name: [0] is the state.
std::vector<std::string> StatFields(pid_t pid) {
  const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "stat"));
  std::vector<std::string> fields;
  if (!text) return fields;
  // The command name may itself hold blanks and brackets, as in "12 (a) b) S 1", so the fields are
  // counted from the last ")". Field n of the file is then at [n - 3]: the parent (4) at [1], the
  // session (6) at [3].
  const std::size_t close = text->rfind(')');
  if (close == std::string::npos) return fields;
  std::istringstream in(text->substr(close + 1));
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

std::vector<pid_t> NumericEntries(const std::string& directory) {
  std::vector<pid_t> ids;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return ids;
  while (const dirent* entry = readdir(dir)) {
    pid_t id = 0;
    const char* end = entry->d_name + std::char_traits<char>::length(entry->d_name);
    const auto [ptr, ec] = std::from_chars(entry->d_name, end, id);
    // The whole name must be a number, which passes over entries such as "self".
    if (ec == std::errc() && ptr == end) ids.push_back(id);
  }
  closedir(dir);
  return ids;
}

}  // namespace

char ProcessState(pid_t pid) {
  const std::vector<std::string> stat = StatFields(pid);
  return stat.empty() || stat[0].empty() ? '?' : stat[0][0];
}

std::optional<long> BlockedSystemCall(pid_t pid) {
  if (ProcessState(pid) != 'S') return std::nullopt;
  const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "syscall"));
  if (!text) return std::nullopt;
  const std::optional<long> number = SystemCallNumber(*text);
  // Below 0 the process is blocked, but not in a system call.
  if (!number || *number < 0) return std::nullopt;
  return number;
}

std::optional<BlockedCall> BlockedCallOf(pid_t pid) {
  if (ProcessState(pid) != 'S') return std::nullopt;
  const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "syscall"));
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  BlockedCall call;
  if (!(in >> call.number) || call.number < 0) return std::nullopt;
  // Takes the six arguments after the number; the stack pointer and program counter that follow
  // are left unread.
  for (std::uint64_t& argument : call.arguments) {
    std::string field;
    if (!(in >> field) || !field.starts_with("0x")) return std::nullopt;
    // from_chars accepts no "0x" in base 16, so parsing starts two characters in.
    const auto [ptr, ec] = std::from_chars(field.data() + 2, field.data() + field.size(), argument, 16);
    if (ec != std::errc()) return std::nullopt;
  }
  return call;
}

std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (pid_t pid : NumericEntries("/proc")) {
    const std::vector<std::string> stat = StatFields(pid);
    if (stat.size() > 1 && stat[1] == std::to_string(parent)) children.push_back(pid);
  }
  return children;
}

WaitState ProbeWaitState(pid_t pid) {
  const char state = ProcessState(pid);
  if (state == '?' || state == 'Z' || state == 'X') return WaitState::kGone;
  // Only an interruptible sleep can be a wait for a key: a read blocked on
  // a disk is "D", a program on a CPU "R".
  if (state != 'S') return WaitState::kBusy;
  const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "syscall"));
  // errno is still the one ReadProcFile left, so no other call may come between. A file or process
  // that is no longer there means gone; any other reason, such as a refused permission, means
  // unknown.
  if (!text) return errno == ENOENT || errno == ESRCH ? WaitState::kGone : WaitState::kUnknown;
  const std::optional<long> number = SystemCallNumber(*text);
  // The process was asleep when its state was read and has woken since.
  if (!number) return WaitState::kBusy;
  if (IsInputWait(*number)) return WaitState::kWaitingForInput;
  if (IsChildWait(*number)) return WaitState::kWaitingForChild;
  return WaitState::kBusy;
}

std::optional<bool> SessionWaitsForInput(pid_t session) {
  // The usual case, one program and no children, needs no scan of /proc.
  const WaitState leader = ProbeWaitState(session);
  if (leader == WaitState::kUnknown) return std::nullopt;
  if (leader == WaitState::kBusy) return false;
  if (leader == WaitState::kWaitingForInput) return true;
  // Reached when the leader waits for a child or is gone, so the rest of the session decides. A
  // shell in wait4 with its program in read gives true; with the program at work, false; with
  // nobody reading, false as well.
  bool someone_reads = false;
  for (pid_t pid : NumericEntries("/proc")) {
    const std::vector<std::string> stat = StatFields(pid);
    // Too few fields means that the process ended after the directory was listed.
    if (stat.size() < 4 || stat[3] != std::to_string(session)) continue;
    switch (ProbeWaitState(pid)) {
      case WaitState::kUnknown: return std::nullopt;
      case WaitState::kBusy: return false;
      case WaitState::kWaitingForInput: someone_reads = true; break;
      case WaitState::kWaitingForChild:
      case WaitState::kGone: break;
    }
  }
  return someone_reads;
}

std::optional<std::int64_t> CpuTimeNs(pid_t pid) {
  std::int64_t total = 0;
  bool any = false;
  for (pid_t task : NumericEntries(ProcPath(pid, "task"))) {
    const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "task/" + std::to_string(task) + "/schedstat"));
    std::int64_t ns = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), ns).ec != std::errc()) {
      // One unreadable thread discards the whole sum, so that a part of the time is not passed off
      // as all of it; the process totals below are used instead.
      any = false;
      break;
    }
    total += ns;
    any = true;
  }
  if (any) return total;
  // Without schedstat: utime and stime (fields 14 and 15 of stat) in ticks.
  const std::vector<std::string> stat = StatFields(pid);
  if (stat.size() < 13) return std::nullopt;
  const std::int64_t ticks = std::stoll(stat[11]) + std::stoll(stat[12]);
  // Multiplying first keeps the fractions of a second: 250 ticks at 100 a second give 2500000000
  // ns, where dividing first would give 2 seconds.
  return ticks * 1000000000 / sysconf(_SC_CLK_TCK);
}

std::optional<std::int64_t> ContextSwitches(pid_t pid) {
  std::int64_t total = 0;
  bool any = false;
  for (pid_t task : NumericEntries(ProcPath(pid, "task"))) {
    const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "task/" + std::to_string(task) + "/status"));
    if (!text) return std::nullopt;
    // The newline ties each name to the start of a line, as the first name is also the tail of the
    // second.
    for (std::string_view field : {"\nvoluntary_ctxt_switches:", "\nnonvoluntary_ctxt_switches:"}) {
      const std::size_t at = text->find(field);
      if (at == std::string::npos) return std::nullopt;
      total += std::stoll(text->substr(at + field.size()));
      any = true;
    }
  }
  // No threads listed means the process is gone, which must not look like a count of 0.
  if (!any) return std::nullopt;
  return total;
}

std::optional<std::int64_t> StatusKib(pid_t pid, std::string_view field) {
  const std::optional<std::string> text = ReadProcFile(ProcPath(pid, "status"));
  if (!text) return std::nullopt;
  const std::size_t at = text->find("\n" + std::string(field) + ":");
  if (at == std::string::npos) return std::nullopt;
  // The 2 covers the newline and the colon around the name. stoll skips the blanks before the
  // number and stops at the unit: "VmHWM:   5120 kB" gives 5120.
  return std::stoll(text->substr(at + field.size() + 2));
}

}  // namespace tallywick::testing
