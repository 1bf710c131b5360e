#include "kept_registers/register_keeper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kept_registers/atomic_write.h"
#include "kept_registers/register_file.h"

namespace tallywick {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// The directory a path is in: "a/b/registers" is "a/b", "registers" is ".".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// mkdir -p, new directories private to the user: 0 or errno.
int MakeDirectories(const std::string& directory) {
  struct stat info {};
  if (stat(directory.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// What a file of at most the limit holds, or the reason it cannot be read.
struct FileRead {
  bool missing = false;
  bool regular = true;  // false: a device, a pipe or a socket, which is never touched
  std::string text;
  std::string problem;
};

FileRead ReadFile(const std::string& path) {
  FileRead read;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    // A path through a plain file (ENOTDIR) holds no file either.
    if (errno == ENOENT || errno == ENOTDIR) {
      read.missing = true;
    } else {
      read.problem = "cannot be read: " + ErrorText(errno);
    }
    return read;
  }
  if (S_ISDIR(info.st_mode)) {
    read.problem = "a directory, not a file";
    return read;
  }
  if (!S_ISREG(info.st_mode)) {
    read.regular = false;
    read.problem = "not a regular file";
    return read;
  }
  if (static_cast<std::size_t>(info.st_size) > kRegisterFileLimit) {
    read.problem = "too large for a file of kept registers (" + std::to_string(info.st_size) + " bytes)";
    return read;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    read.problem = "cannot be read: " + ErrorText(errno);
    return read;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read.problem = "cannot be read: " + ErrorText(errno);
      break;
    }
    if (got == 0) break;
    read.text.append(buffer, static_cast<std::size_t>(got));
    if (read.text.size() > kRegisterFileLimit) {
      read.problem = "too large for a file of kept registers";
      break;
    }
  }
  close(fd);
  return read;
}

}  // namespace

std::string DefaultRegisterFile(const char* xdg_state_home, const char* home) {
  if (xdg_state_home != nullptr && xdg_state_home[0] == '/') {
    return std::string(xdg_state_home) + "/tallywick/registers";
  }
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state/tallywick/registers";
  return "";
}

RegisterKeeper::RegisterKeeper(std::string path)
    : path_(std::move(path)),
      directory_(DirectoryOf(path_)),
      temporary_(path_ + ".new-" + std::to_string(getpid())),
      lock_path_(path_ + ".lock"),
      failure_prefix_("tallywick: cannot keep the registers in " + path_ + ": ") {}

RegisterKeeper::~RegisterKeeper() {
  if (lock_fd_ >= 0) close(lock_fd_);
}

bool RegisterKeeper::TakeLock() noexcept {
  if (lock_fd_ < 0) lock_fd_ = open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  // A lock file that cannot be made (a directory that is not writable) or
  // locked (a file system without locks) leaves the file unlocked: reading
  // works, and a write fails on its own.
  if (lock_fd_ < 0) return false;
  while (flock(lock_fd_, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void RegisterKeeper::ReleaseLock() noexcept {
  if (lock_fd_ >= 0) flock(lock_fd_, LOCK_UN);
}

CalcRegisters RegisterKeeper::Load(Lock lock) {
  lock_ = lock;
  // The directory is made now, so that the lock file has a place; where it
  // cannot be, there is no file to read either, and the write says so.
  MakeDirectories(directory_);
  TakeLock();
  CalcRegisters registers;
  const FileRead read = ReadFile(path_);
  if (!read.missing) {
    if (!read.regular) {
      Refuse(read.problem);
    } else if (!read.problem.empty()) {
      SetAside(read.problem);
    } else if (RegisterFileContents contents = ReadRegisterFile(read.text); !contents.good) {
      SetAside(contents.problem);
    } else {
      registers = contents.registers;
    }
  }
  if (lock_ == Lock::kWhileReading) ReleaseLock();
  Prepare(registers);
  return registers;
}

// A bad file is renamed, never overwritten: under a name of its own beside it.
void RegisterKeeper::SetAside(const std::string& problem) {
  std::string aside;
  int error = EEXIST;
  for (int n = 1; n <= 100 && error == EEXIST; ++n) {
    aside = path_ + ".bad" + (n == 1 ? "" : "-" + std::to_string(n));
    struct stat info {};
    if (lstat(aside.c_str(), &info) == 0) continue;
    error = rename(path_.c_str(), aside.c_str()) == 0 ? 0 : errno;
  }
  if (error != 0) {
    Refuse(problem + ", and it cannot be moved aside: " + ErrorText(error));
    return;
  }
  report_ += "tallywick: " + path_ + ": " + problem + "; it is kept as " + aside +
             ", and the registers started at 0\n";
}

void RegisterKeeper::Refuse(const std::string& problem) {
  refused_ = true;
  report_ += "tallywick: " + path_ + ": " + problem + "; the registers started at 0 and are not kept\n";
}

void RegisterKeeper::Prepare(const CalcRegisters& registers) {
  if (prepared_ == registers) return;
  const int in_use = text_in_use_.load();
  const int next = in_use == 0 ? 1 : 0;
  texts_[next] = RegisterFileText(registers);
  text_in_use_.store(next);
  prepared_ = registers;
}

int RegisterKeeper::WritePrepared() noexcept {
  const int in_use = text_in_use_.load();
  if (in_use < 0) return EINVAL;
  const bool locked = TakeLock();
  const AtomicWritePaths paths{path_.c_str(), temporary_.c_str(), directory_.c_str()};
  const int error = WriteAtomically(paths, texts_[in_use].data(), texts_[in_use].size());
  if (locked) ReleaseLock();
  return error;
}

bool RegisterKeeper::Keep(const CalcRegisters& registers) {
  kept_.store(true);
  if (refused_) {
    if (lock_ == Lock::kUntilWritten) ReleaseLock();
    return false;
  }
  Prepare(registers);
  int error = MakeDirectories(directory_);
  if (error == 0) error = WritePrepared();
  if (error != 0) report_ += failure_prefix_ + ErrorText(error) + "\n";
  return error == 0;
}

namespace {

void WriteError(const char* text, std::size_t size) noexcept { WriteAll(STDERR_FILENO, text, size); }

void WriteError(const char* text) noexcept { WriteError(text, std::strlen(text)); }

}  // namespace

void RegisterKeeper::KeepFromSignal() noexcept {
  if (kept_.load() || writing_.test_and_set()) return;
  const int saved_errno = errno;
  // The report so far (a bad file) was made at the start and is not changed again.
  WriteError(report_.data(), report_.size());
  if (!refused_) {
    if (const int error = WritePrepared(); error != 0) {
      WriteError(failure_prefix_.data(), failure_prefix_.size());
      // strerrordesc_np only looks the text up: no locale, no allocation.
      const char* description = strerrordesc_np(error);
      WriteError(description != nullptr ? description : "unknown error");
      WriteError("\n");
    }
  }
  errno = saved_errno;
}

}  // namespace tallywick
