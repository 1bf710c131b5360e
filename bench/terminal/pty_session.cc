#include "bench/terminal/pty_session.h"

#include <signal.h>
#include <sys/wait.h>

#include "terminal/repeat_support.h"

namespace tallywick::bench {
namespace {

testing::PtyOptions SessionOptions(const std::vector<std::string>& argv, const TerminalSetting& setting,
                                   const std::vector<std::string>& extra_env) {
  testing::PtyOptions options;
  options.argv = argv;
  options.rows = setting.rows;
  options.columns = setting.columns;
  options.term = setting.term;
  options.lang = setting.lang;
  options.environment = {"ESCDELAY=" + setting.escdelay};
  // The terminal is a bare pseudo-terminal, or xterm: whatever terminal the
  // benchmark itself runs in is not passed on (an empty value counts as unset).
  for (const char* name : TerminalIdentityVariables()) {
    const bool xterm_version = std::string_view(name) == TerminalIdentityVariables().front();
    options.environment.push_back(std::string(name) + "=" + (setting.as_xterm && xterm_version ? "XTerm(379)" : ""));
  }
  options.environment.insert(options.environment.end(), extra_env.begin(), extra_env.end());
  options.inherit_environment = true;
  options.error = testing::Stream::kTerminal;  // as in a terminal emulator
  options.hold_terminal = false;               // its end shows as the terminal closed
  return options;
}

// Follows the shell's rule: exit code 3 stays 3, death by SIGTERM (15) becomes 143.
int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, const TerminalSetting& setting,
                       const std::vector<std::string>& extra_env)
    : program_(SessionOptions(argv, setting, extra_env)) {}

PtySession::~PtySession() { Stop(); }

void PtySession::Send(std::string_view bytes) {
  program_.Type(bytes);
  // What arrives meanwhile stays in the output for the next ReadSome.
  while (program_.Unwritten() > 0) {
    // Reading here keeps a program that is stuck writing to a full terminal from never getting to
    // its keys. Once the terminal is closed the rest cannot be delivered, so the loop gives up.
    if (program_.ReadSome(std::chrono::milliseconds(100)) == ReadStatus::kClosed) return;
  }
}

ReadStatus PtySession::ReadSome(std::string& out, Clock::duration timeout) {
  ReadStatus status = ReadStatus::kData;
  // Waits just when nothing is left over; output that Send picked up is returned at once.
  if (taken_ == program_.Output().size()) status = program_.ReadSome(timeout);
  // Bytes win over the status: when the last read brought both data and the close, the caller gets
  // kData first and learns of the close on a later call.
  if (taken_ < program_.Output().size()) {
    out.append(program_.Output(), taken_);
    taken_ = program_.Output().size();
    return ReadStatus::kData;
  }
  return status;
}

std::optional<int> PtySession::WaitForExit(Clock::duration timeout) {
  if (exit_status_) return exit_status_;
  // Rounded up, so that 0.4 ms left waits 1 ms and not 0.
  const std::optional<testing::Ending> ending = program_.WaitForEnd(std::chrono::ceil<std::chrono::milliseconds>(timeout));
  if (ending) exit_status_ = DecodeStatus(ending->wait_status);
  return exit_status_;
}

void PtySession::Stop() {
  // A program known to have ended gets no signal, as its pid may belong to another process by now.
  if (exit_status_) return;
  kill(program_.Pid(), SIGTERM);
  WaitForExit(std::chrono::milliseconds(500));
  // Still running: PtyProgram's end kills it.
}

}  // namespace tallywick::bench
