#include "terminal/terminal_process_group.h"

#include <dirent.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tallywick {

namespace {

struct ProcessIds {
  pid_t parent = 0;
  pid_t group = 0;
  pid_t session = 0;
};

// Fields 4 to 6 of /proc/<pid>/stat: the parent, the process group and the
// session.  They follow the command name, which is in parentheses and may
// itself hold blanks and parentheses, so the fields are read after the last
// ')'.
std::optional<ProcessIds> IdsOf(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "re");
  if (file == nullptr) return std::nullopt;
  char buffer[1024];
  const std::size_t size = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  const std::string_view text(buffer, size);
  const std::size_t close = text.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  // ") S 1234 1234 1234 ...": the state, then the three ids.
  const char* at = text.data() + close + 1;
  const char* const end = text.data() + text.size();
  pid_t fields[4] = {};
  for (int i = 0; i < 4; ++i) {
    while (at < end && *at == ' ') ++at;
    if (i == 0) {  // the state letter
      while (at < end && *at != ' ') ++at;
      continue;
    }
    const auto [next, error] = std::from_chars(at, end, fields[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  return ProcessIds{fields[1], fields[2], fields[3]};
}

// A member whose parent is in the same session and another group keeps the
// group from being orphaned: that parent (a shell, usually) can continue it.
bool ParentKeepsGroup(pid_t parent, pid_t group, pid_t session) {
  if (parent <= 0) return false;
  const pid_t parent_group = getpgid(parent);
  const pid_t parent_session = getsid(parent);
  return parent_group >= 0 && parent_session >= 0 && parent_group != group && parent_session == session;
}

}  // namespace

bool ProcessGroupIsOrphaned() {
  const pid_t group = getpgrp();
  const pid_t session = getsid(0);
  // The usual case, a program started by a shell as a job of its own.
  if (ParentKeepsGroup(getppid(), group, session)) return false;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) {
    // Nothing more to ask: orphaned only where the parent is in another
    // session (tmux, setsid); a parent in the group itself may have a shell
    // above it.
    const pid_t parent_session = getsid(getppid());
    return parent_session >= 0 && parent_session != session;
  }
  bool orphaned = true;
  while (const dirent* entry = readdir(proc)) {
    const std::string_view name(entry->d_name);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size()) continue;
    const std::optional<ProcessIds> ids = IdsOf(pid);
    if (!ids || ids->group != group) continue;
    if (ParentKeepsGroup(ids->parent, group, session)) {
      orphaned = false;
      break;
    }
  }
  closedir(proc);
  return orphaned;
}

}  // namespace tallywick
