// tallywick: the program on a real terminal.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "calculator/calculator.h"
#include "console/console.h"
#include "kept_registers/preparing_backend.h"
#include "kept_registers/register_keeper.h"
#include "terminal/terminal_backend.h"
#include "terminal/terminal_signals.h"
#include "shell/shell_mode.h"

namespace {

using tallywick::RegisterKeeper;

int Usage(const std::string& message) {
  std::fprintf(stderr, "tallywick: %s\nTry 'tallywick --help' for more information.\n", message.c_str());
  return tallywick::kExitUsage;
}

// --help and --version: the text on standard output, and a failed write
// (a full disk, a closed stream) reported rather than taken for success.
int Show(const std::string& text) {
  errno = 0;
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return tallywick::kExitNormal;
  const int error = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "tallywick: cannot write to standard output: %s\n", std::strerror(error));
  return tallywick::kExitFatalError;
}

// The keeper the ending-signal hook writes with, while the program runs.
RegisterKeeper* g_keeper = nullptr;

void KeepOnEndingSignal() noexcept {
  if (g_keeper != nullptr) g_keeper->KeepFromSignal();
}

// Every signal but the crash signals waits while the registers are written
// at the end: then it takes its effect, the file whole.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&held, crash);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Writes the registers at the end; a failure turns a good status into 1
// (a closed terminal keeps its 3).  Then the report, on standard error.
int KeepAtEnd(RegisterKeeper& keeper, const tallywick::CalcRegisters& registers, int status) {
  if (!keeper.Keep(registers) && status == tallywick::kExitNormal) status = tallywick::kExitFatalError;
  std::fputs(keeper.Report().c_str(), stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallywick;
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: return Show(HelpText());
    case ParsedOptions::Action::kShowVersion: return Show("tallywick " + std::string(kVersion) + "\n");
    case ParsedOptions::Action::kError: return Usage(parsed.error);
    case ParsedOptions::Action::kShell: break;
    case ParsedOptions::Action::kRun: break;
  }
  std::optional<RegisterKeeper> keeper;
  if (parsed.keep.keep) {
    std::string path = parsed.keep.file;
    if (path.empty()) path = DefaultRegisterFile(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (path.empty()) return Usage("--keep: neither XDG_STATE_HOME nor HOME names a directory; give --keep=FILE");
    keeper.emplace(path);
  }
  if (parsed.action == ParsedOptions::Action::kShell) {
    if (!keeper) return RunShell(parsed.shell);
    // A line of words holds the lock from the read to the write, so that
    // another run on the same file waits and no update is lost; a filter,
    // which may read its lines for as long as a terminal session lasts,
    // holds it only while reading and writing, as the screen does.
    const bool filter = parsed.shell.argument == "-";
    ShellRegisters registers{
        keeper->Load(filter ? RegisterKeeper::Lock::kWhileReading : RegisterKeeper::Lock::kUntilWritten),
        std::nullopt};
    const int status = RunShell(parsed.shell, &registers);
    return KeepAtEnd(*keeper, registers.end.value_or(registers.start), status);
  }
  // The terminal's character set, for ncurses; the shell modes and the
  // texts above write ASCII alone and need no locale.
  std::setlocale(LC_ALL, "");
  if (!StandardStreamsAreTerminals()) {
    std::fputs("tallywick: standard input and output must be a terminal (in a pipe: --rpn - or --convert -)\n",
               stderr);
    return kExitUsage;
  }
  const CalcRegisters start = keeper ? keeper->Load(RegisterKeeper::Lock::kWhileReading) : CalcRegisters{};
  std::unique_ptr<TerminalBackend> terminal;
  try {
    terminal = TerminalBackend::Open(parsed.mouse);
  } catch (const TerminalError& error) {
    std::fprintf(stderr, "tallywick: %s\n", error.what());
    if (keeper) std::fputs(keeper->Report().c_str(), stderr);  // a bad file was kept aside all the same
    return kExitUsage;
  }
  // The text an ending signal writes is made whenever the screens wait for a key.
  Program* running = nullptr;
  PreparingBackend backend(*terminal, [&] {
    if (keeper && running != nullptr) keeper->Prepare(running->calculator().RegistersToKeep());
  });
  Console console(backend);
  terminal->SetCopySource(console);
  Program program(console, parsed.program);
  program.calculator().StartWithRegisters(start);
  running = &program;
  if (keeper) {
    g_keeper = &*keeper;
    SetEndingSignalHook(KeepOnEndingSignal);
  }
  int status = program.Run();
  const SignalsHeld held;
  SetEndingSignalHook(nullptr);
  terminal->Restore();
  if (!program.FatalReport().empty()) std::fprintf(stderr, "tallywick: %s\n", program.FatalReport().c_str());
  if (keeper) status = KeepAtEnd(*keeper, program.calculator().RegistersToKeep(), status);
  g_keeper = nullptr;
  return status;
}
