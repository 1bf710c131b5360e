// The command line.  One table of options serves the parser, --help and the
// manual page's check.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/version.h"
#include "console/exit_status.h"

namespace tallywick {

// What the options of a command line chose before their combinations are
// checked (options.cc): each row of the table writes its part.
struct OptionChoices;

struct OptionSpec {
  std::string_view name;        // "--equipment-byte"
  std::string_view argument;    // "N", or empty for a flag
  std::string_view help;        // one line for --help
  std::string_view short_name;  // "-r", or empty
  // What the option does: records its choice (`value` is empty for a flag,
  // and for an optional value not given) and returns a usage error, or ""
  // when the value is good.
  std::string (*apply)(OptionChoices& choices, std::optional<std::string_view> value);
  // The value only in the form --name=VALUE; the option alone has none (so
  // that the next argument is never taken for it).
  bool value_optional = false;
};

// Every option, one row each, in the order --help and the manual list them.
extern const std::span<const OptionSpec> kOptionTable;

// "-r, --rpn=WORDS", "--keep[=FILE]", "--help": an option as --help and the
// manual show it.
std::string OptionForm(const OptionSpec& option);

// One row of a help's option list: `form` indented, its help from `column`
// (or two blanks after a longer form), and the line's end.
std::string HelpRow(std::string_view form, std::string_view help, std::size_t column);

// A run without a screen: the calculator on a line of words, or the
// conversion of a value; "-" as the argument reads one per line of input.
struct ShellRequest {
  enum class Mode { kNone, kRpn, kConvert };
  Mode mode = Mode::kNone;
  std::string argument;     // the words, the value, or "-"
  bool stack = false;       // --stack
  bool complement = false;  // --complement
  bool plain = false;       // --plain: numbers as other programs read them
};

// --keep: where the calculator's registers are kept between runs.
struct KeepRequest {
  bool keep = false;  // --keep given
  std::string file;   // --keep=FILE; empty: the default place
};

struct ParsedOptions {
  enum class Action { kRun, kShowHelp, kShowVersion, kError, kShell };
  Action action = Action::kRun;
  ProgramOptions program;
  bool mouse = true;  // ask the terminal for mouse reports (--no-mouse: not)
  std::string error;  // for kError: what was wrong, in one line
  ShellRequest shell;  // for kShell
  KeepRequest keep;    // for kRun and a shell run of --rpn
};

ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments);

struct CalcWord;
// "sto N", "sqrt": a calculator word as --help and the manual show it.
std::string WordForm(const CalcWord& word);

// The text --help prints.
std::string HelpText();

}  // namespace tallywick
