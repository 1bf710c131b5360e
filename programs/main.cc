// tallywick: the program on a real terminal.
#include <clocale>
#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  using namespace tallywick;
  std::setlocale(LC_ALL, "");
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: std::fputs(HelpText().c_str(), stdout); return kExitNormal;
    case ParsedOptions::Action::kShowVersion: std::printf("tallywick %s\n", kVersion.data()); return kExitNormal;
    case ParsedOptions::Action::kError: return Usage(parsed.error);
    case ParsedOptions::Action::kShell: return RunShell(parsed.shell);
    case ParsedOptions::Action::kRun: break;
  }
  if (!StandardStreamsAreTerminals()) {
    std::fputs("tallywick: standard input and output must be a terminal\n", stderr);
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
  terminal->SetCopySource(console);
  Program program(console, parsed.program);
  const int status = program.Run();
  terminal->Restore();
  if (!program.FatalReport().empty()) std::fprintf(stderr, "tallywick: %s\n", program.FatalReport().c_str());
  return status;
}
