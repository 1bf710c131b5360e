#include "terminal/terminal_restore.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace tallywick {

namespace {

struct EmergencyState {
  SavedModes saved;
  char leave[512] = {};
  std::size_t leave_size = 0;
};

EmergencyState g_state;
volatile std::sig_atomic_t g_armed = 0;

// Milliseconds on the monotonic clock (clock_gettime is safe in a handler;
// std::chrono's clocks are not promised to be).
long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Restore(bool drop_unsent_output) {
  if (!g_armed) return;
  const int saved_errno = errno;
  // Typed-ahead input the program will not read is dropped, as the terminal
  // itself drops it on an interrupt or stop key, rather than left for the
  // shell.
  tcflush(g_state.saved.in_fd, TCIFLUSH);
  if (drop_unsent_output) tcflush(g_state.saved.out_fd, TCOFLUSH);
  tcsetattr(g_state.saved.in_fd, TCSANOW, &g_state.saved.in);
  tcsetattr(g_state.saved.out_fd, TCSANOW, &g_state.saved.out);
  WriteWithDeadline(g_state.saved.out_fd, std::string_view(g_state.leave, g_state.leave_size),
                    kRestoreWriteDeadline);
  errno = saved_errno;
}

}  // namespace

bool WriteWithDeadline(int fd, std::string_view bytes, std::chrono::milliseconds deadline) {
  const long long end = NowMs() + deadline.count();
  while (!bytes.empty()) {
    // poll() says there is room; the descriptor stays blocking, so a write
    // is only made then.  A terminal's "room" may be less than all of the
    // bytes, but a write of a few dozen bytes into a queue that has just been
    // emptied or drained below its wake-up mark is taken whole.
    const long long left = end - NowMs();
    if (left <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (p.revents & POLLOUT) == 0) return false;  // timed out, or hung up
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void ArmEmergencyRestore(const SavedModes& saved, std::string_view leave_bytes) {
  g_armed = 0;
  g_state.saved = saved;
  g_state.leave_size = std::min(leave_bytes.size(), sizeof g_state.leave);
  std::copy_n(leave_bytes.begin(), g_state.leave_size, g_state.leave);
  g_armed = 1;
}

void DisarmEmergencyRestore() { g_armed = 0; }

void EmergencyRestore() { Restore(false); }

void EndingRestore() { Restore(true); }

}  // namespace tallywick
