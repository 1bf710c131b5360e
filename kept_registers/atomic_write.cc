#include "kept_registers/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tallywick {
namespace {

std::atomic<WriteStepHook> g_step_hook{nullptr};

void Step(WriteStep step) noexcept {
  if (const WriteStepHook hook = g_step_hook.load()) hook(step);
}

// 0, or errno; the new file is removed after a failure.
int Failed(const AtomicWritePaths& paths, int fd) noexcept {
  const int error = errno != 0 ? errno : EIO;
  if (fd >= 0) close(fd);
  unlink(paths.temporary);
  return error;
}

}  // namespace

void SetWriteStepHook(WriteStepHook hook) noexcept { g_step_hook.store(hook); }

int WriteAll(int fd, const char* text, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t wrote = write(fd, text, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return EIO;
    text += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return 0;
}

int WriteAtomically(const AtomicWritePaths& paths, const char* text, std::size_t size) noexcept {
  const int saved_errno = errno;
  // The name is this process's own: no other writer opens it.
  const int fd = open(paths.temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (fd < 0) return Failed(paths, -1);
  Step(WriteStep::kNewFileOpened);
  if (const int error = WriteAll(fd, text, size); error != 0) {
    errno = error;
    return Failed(paths, fd);
  }
  Step(WriteStep::kTextWritten);
  // A full disk may only show here, when the blocks are allocated.
  if (fsync(fd) != 0) return Failed(paths, fd);
  Step(WriteStep::kTextFlushed);
  if (close(fd) != 0) return Failed(paths, -1);
  Step(WriteStep::kNewFileClosed);
  if (rename(paths.temporary, paths.file) != 0) return Failed(paths, -1);
  Step(WriteStep::kRenamed);
  // The file is in place; a directory that cannot be flushed (some file
  // systems refuse) leaves it there all the same.
  const int directory = open(paths.directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    fsync(directory);
    close(directory);
  }
  Step(WriteStep::kDirectoryFlushed);
  errno = saved_errno;
  return 0;
}

}  // namespace tallywick
