// Writing a file so that it is always either the old one or the new one,
// whole: the text goes into a new file in the same directory, is flushed to
// the disk, and the new file is renamed over the old one; then the directory
// is flushed, so the rename itself survives a crash.
//
// Only open, write, fsync, rename, unlink and close: safe in a signal
// handler, as long as the paths and the text were made beforehand.
#pragma once

#include <cstddef>

namespace tallywick {

// The paths of one atomic write, made before it.
struct AtomicWritePaths {
  const char* file;       // the file to replace
  const char* temporary;  // the new file beside it, unique to this process
  const char* directory;  // the directory both are in
};

// The steps of a write, in order; a test hook runs after each.
enum class WriteStep {
  kNewFileOpened,      // the new file exists, empty
  kTextWritten,        // it holds the text, perhaps not yet on the disk
  kTextFlushed,        // the text is on the disk
  kNewFileClosed,
  kRenamed,            // the new file stands in place of the old
  kDirectoryFlushed,   // and the rename is on the disk
};
inline constexpr WriteStep kWriteSteps[] = {WriteStep::kNewFileOpened, WriteStep::kTextWritten,
                                            WriteStep::kTextFlushed,   WriteStep::kNewFileClosed,
                                            WriteStep::kRenamed,       WriteStep::kDirectoryFlushed};

// Writes `text` in place of `paths.file`; 0, or the errno of the step that
// failed (the new file is removed then, and the old one stays as it was).
int WriteAtomically(const AtomicWritePaths& paths, const char* text, std::size_t size) noexcept;

// write() until all of `text` is written: 0, or the errno of the write that
// failed.  Safe in a signal handler.
int WriteAll(int fd, const char* text, std::size_t size) noexcept;

// For tests only: runs after each step of every write (nullptr: none).
using WriteStepHook = void (*)(WriteStep) noexcept;
void SetWriteStepHook(WriteStepHook hook) noexcept;

}  // namespace tallywick
