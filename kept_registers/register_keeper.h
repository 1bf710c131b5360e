// The registers file of --keep on the disk: where it is, reading it at the
// start (a bad file kept aside), and writing it at the end, from the main
// flow or from a signal handler.
//
// A lock file beside it ("registers.lock", flock) is held while the file is
// read and while it is written; a run that reads, works and writes (the
// shell) holds it from the read to the write, so that two of them on one
// file never lose an update.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "calculator/calculator_state.h"

namespace tallywick {

// $XDG_STATE_HOME/tallywick/registers, or ~/.local/state/tallywick/registers
// when XDG_STATE_HOME is unset, empty or not absolute; empty when HOME gives
// no directory either.
std::string DefaultRegisterFile(const char* xdg_state_home, const char* home);

class RegisterKeeper {
 public:
  enum class Lock { kWhileReading, kUntilWritten };

  explicit RegisterKeeper(std::string path);
  ~RegisterKeeper();
  RegisterKeeper(const RegisterKeeper&) = delete;
  RegisterKeeper& operator=(const RegisterKeeper&) = delete;

  const std::string& Path() const { return path_; }

  // The kept registers: all zero when there is no file, and when the file is
  // bad, which is then renamed with the suffix ".bad" (".bad-2", ... when
  // that is taken) and named in Report().  Never throws for what the disk
  // holds.
  CalcRegisters Load(Lock lock);

  // Makes the text a write from a signal handler writes (cheap when the
  // registers are those prepared last).
  void Prepare(const CalcRegisters& registers);

  // Writes the registers now (creating the directory if it has gone); false
  // when they could not be kept, with the reason in Report().
  bool Keep(const CalcRegisters& registers);

  // From a signal handler: writes the prepared text, then the report on
  // standard error.  Only async-signal-safe calls; does nothing after Keep.
  void KeepFromSignal() noexcept;

  // What to tell the user once the terminal is back: one line each for a
  // bad file and for a failed write, each ending in "\n"; empty when all went well.
  const std::string& Report() const { return report_; }

 private:
  void SetAside(const std::string& problem);
  void Refuse(const std::string& problem);
  bool TakeLock() noexcept;
  void ReleaseLock() noexcept;
  int WritePrepared() noexcept;

  std::string path_;
  std::string directory_;
  std::string temporary_;
  std::string lock_path_;
  std::string failure_prefix_;  // "tallywick: cannot keep the registers in PATH: "
  int lock_fd_ = -1;
  Lock lock_ = Lock::kWhileReading;
  bool refused_ = false;  // a bad file that could not be set aside is never overwritten

  // Two texts: Prepare writes the one not in use, then makes it the one in use.
  std::string texts_[2];
  std::atomic<int> text_in_use_{-1};
  std::optional<CalcRegisters> prepared_;
  std::atomic<bool> kept_{false};
  std::atomic_flag writing_ = ATOMIC_FLAG_INIT;
  std::string report_;
};

}  // namespace tallywick
