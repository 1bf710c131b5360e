#include "terminal/terminal_restore.h"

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

// write() until done; gives up on an error other than EINTR (the terminal may
// be gone).
void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

}  // namespace

void ArmEmergencyRestore(const SavedModes& saved, std::string_view leave_bytes) {
  g_armed = 0;
  g_state.saved = saved;
  g_state.leave_size = std::min(leave_bytes.size(), sizeof g_state.leave);
  std::copy_n(leave_bytes.begin(), g_state.leave_size, g_state.leave);
  g_armed = 1;
}

void DisarmEmergencyRestore() { g_armed = 0; }

void EmergencyRestore() {
  if (!g_armed) return;
  const int saved_errno = errno;
  // Typed-ahead input the program will not read is dropped, as the terminal
  // itself drops it on an interrupt or stop key, rather than left for the
  // shell.
  tcflush(g_state.saved.in_fd, TCIFLUSH);
  tcsetattr(g_state.saved.in_fd, TCSANOW, &g_state.saved.in);
  tcsetattr(g_state.saved.out_fd, TCSANOW, &g_state.saved.out);
  WriteAll(g_state.saved.out_fd, g_state.leave, g_state.leave_size);
  errno = saved_errno;
}

}  // namespace tallywick
