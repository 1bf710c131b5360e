// The command line.  One table of options serves the parser, --help and the
// manual page's check.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/version.h"
#include "console/exit_status.h"

namespace tallywick {

struct OptionSpec {
  std::string_view name;      // "--equipment-byte"
  std::string_view argument;  // "N", or empty for a flag
  std::string_view help;      // one line for --help
};

inline constexpr std::array<OptionSpec, 5> kOptionTable = {{
    {"--equipment-byte", "N", "start as a PC with equipment byte N (0-255 or 0x00-0xFF)"},
    {"--single-page", "", "start in single-page mode (as --equipment-byte=0x6D)"},
    {"--no-mouse", "", "ask for no mouse reports (key labels are not clickable)"},
    {"--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
}};

struct ParsedOptions {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  ProgramOptions program;
  bool mouse = true;  // ask the terminal for mouse reports (--no-mouse: not)
  std::string error;  // for kError: what was wrong, in one line
};

ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments);

// The text --help prints.
std::string HelpText();

}  // namespace tallywick
