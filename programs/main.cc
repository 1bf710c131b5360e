// tallywick: the program on a real terminal.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "console/console.h"
#include "terminal/terminal_backend.h"
#include "shell/shell_mode.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  using namespace tallywick;
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: return Show(HelpText());
    case ParsedOptions::Action::kShowVersion: return Show("tallywick " + std::string(kVersion) + "\n");
    case ParsedOptions::Action::kError: return Usage(parsed.error);
    case ParsedOptions::Action::kShell: return RunShell(parsed.shell);
    case ParsedOptions::Action::kRun: break;
  }
  // The terminal's character set, for ncurses; the shell modes and the
  // texts above write ASCII alone and need no locale.
  std::setlocale(LC_ALL, "");
  if (!StandardStreamsAreTerminals()) {
    std::fputs("tallywick: standard input and output must be a terminal (in a pipe: --rpn - or --convert -)\n",
               stderr);
    return kExitUsage;
  }
  std::unique_ptr<TerminalBackend> terminal;
  try {
    terminal = TerminalBackend::Open(parsed.mouse);
  } catch (const TerminalError& error) {
    std::fprintf(stderr, "tallywick: %s\n", error.what());
    return kExitUsage;
  }
  Console console(*terminal);
  Program program(console, parsed.program);
  const int status = program.Run();
  terminal->Restore();
  if (!program.FatalReport().empty()) std::fprintf(stderr, "tallywick: %s\n", program.FatalReport().c_str());
  return status;
}
