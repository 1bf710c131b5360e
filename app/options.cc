#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "calculator/word_table.h"

namespace tallywick {
namespace {

// 0 to 255, decimal or 0x hexadecimal, nothing else.
std::optional<std::uint8_t> ReadEquipmentByte(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 255) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

ParsedOptions Failure(std::string message) {
  ParsedOptions parsed;
  parsed.action = ParsedOptions::Action::kError;
  parsed.error = std::move(message);
  return parsed;
}

// Which option of the table an argument names: "--rpn", "--rpn=1 2 +" and
// "-r" all name --rpn.  `inline_value` gets what follows the "=".
const OptionSpec* Named(std::string_view argument, std::optional<std::string_view>& inline_value) {
  for (const OptionSpec& option : kOptionTable) {
    if (argument == option.name || (!option.short_name.empty() && argument == option.short_name)) {
      return &option;
    }
    if (!option.argument.empty() && argument.starts_with(option.name) && argument.size() > option.name.size() &&
        argument[option.name.size()] == '=') {
      inline_value = argument.substr(option.name.size() + 1);
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

std::string HelpRow(std::string_view form, std::string_view help, std::size_t column) {
  std::string row = "  " + std::string(form);
  row.resize(std::max(row.size() + 2, column), ' ');
  return row + std::string(help) + "\n";
}

std::string OptionForm(const OptionSpec& option) {
  std::string form = option.short_name.empty() ? "" : std::string(option.short_name) + ", ";
  form += option.name;
  if (!option.argument.empty()) {
    form += option.value_optional ? "[=" + std::string(option.argument) + "]" : "=" + std::string(option.argument);
  }
  return form;
}

ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments) {
  ParsedOptions parsed;
  std::optional<std::uint8_t> equipment_byte;
  bool single_page = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::optional<std::string_view> value;
    const OptionSpec* option = Named(arguments[i], value);
    if (option == nullptr) return Failure("unknown option '" + std::string(arguments[i]) + "'");
    const std::string_view name = option->name;
    if (!option->argument.empty() && !option->value_optional && !value) {
      // The value is the next argument, whatever it begins with: -c -1.
      if (i + 1 == arguments.size()) {
        return Failure(std::string(name) + " needs " + std::string(option->argument));
      }
      value = arguments[++i];
    }
    if (name == "--help" || name == "--version") {
      ParsedOptions shown;
      shown.action = name == "--help" ? ParsedOptions::Action::kShowHelp : ParsedOptions::Action::kShowVersion;
      return shown;
    }
    if (name == "--single-page") {
      single_page = true;
    } else if (name == "--no-mouse") {
      parsed.mouse = false;
    } else if (name == "--equipment-byte") {
      equipment_byte = ReadEquipmentByte(*value);
      if (!equipment_byte) return Failure("--equipment-byte: '" + std::string(*value) + "' is not a number from 0 to 255");
    } else if (name == "--rpn" || name == "--convert") {
      if (parsed.shell.mode != ShellRequest::Mode::kNone) return Failure("--rpn and --convert: one at a time");
      parsed.shell.mode = name == "--rpn" ? ShellRequest::Mode::kRpn : ShellRequest::Mode::kConvert;
      parsed.shell.argument = *value;
    } else if (name == "--stack") {
      parsed.shell.stack = true;
    } else if (name == "--complement") {
      parsed.shell.complement = true;
    } else if (name == "--keep") {
      if (value && value->empty()) return Failure("--keep=FILE needs a FILE");
      parsed.keep.keep = true;
      parsed.keep.file = value ? std::string(*value) : "";
    }
  }
  const ShellRequest& shell = parsed.shell;
  if (shell.stack && shell.mode != ShellRequest::Mode::kRpn) return Failure("--stack goes with --rpn");
  if (shell.complement && shell.mode != ShellRequest::Mode::kConvert) return Failure("--complement goes with --convert");
  if (parsed.keep.keep && shell.mode == ShellRequest::Mode::kConvert) {
    return Failure("--keep keeps the calculator's registers: not with --convert");
  }
  if (shell.mode != ShellRequest::Mode::kNone && (single_page || equipment_byte)) {
    return Failure("--single-page and --equipment-byte choose how the screens start: not with --rpn or --convert");
  }
  if (single_page && equipment_byte) return Failure("--single-page and --equipment-byte cannot be used together");
  if (shell.mode != ShellRequest::Mode::kNone) parsed.action = ParsedOptions::Action::kShell;
  if (equipment_byte) parsed.program.equipment_byte = *equipment_byte;
  if (single_page) parsed.program.equipment_byte = kSinglePageEquipmentByte;
  return parsed;
}

// "sto N": a word as --help and the manual show it.
std::string WordForm(const CalcWord& word) {
  return std::string(word.word) + (word.TakesMemoryNumber() ? " N" : "");
}

namespace {

// The words two to a row, each with its few words of help.
std::string WordColumns() {
  std::string text;
  for (std::size_t i = 0; i < kWordTable.size(); ++i) {
    std::string cell = "  " + WordForm(kWordTable[i]);
    cell.resize(10, ' ');
    cell += kWordTable[i].help;
    if (i % 2 == 0 && i + 1 < kWordTable.size()) {
      cell.resize(40, ' ');
    } else {
      cell += "\n";
    }
    text += cell;
  }
  return text;
}

}  // namespace

std::string HelpText() {
  std::string text =
      "Usage: tallywick [OPTION]\n"
      "       tallywick --rpn WORDS [--stack]\n"
      "       tallywick --convert VALUE [--complement]\n"
      "A full-screen RPN calculator and base-conversion tool for the terminal.\n"
      "It needs a terminal of at least 80 columns by 24 rows (80 x 25 shows every row).\n\n"
      "Options:\n";
  for (const OptionSpec& option : kOptionTable) text += HelpRow(OptionForm(option), option.help, 24);
  text +=
      "\nWith no option the equipment byte is 0x2D: multi-page mode, where each screen\n"
      "comes back exactly as it was left; single-page mode redraws it at every switch.\n"
      "\nKeys: F10 switches between the calculator and the conversion screen,\n"
      "F9 swaps the calculator's key legend, Esc ends the program.\n"
      "tallywick(1) lists every key of both screens.\n"
      "The environment variable ESCDELAY sets how long (in milliseconds) a lone Esc\n"
      "is waited on before it counts as Esc (default 100).\n"
      "\nWithout --keep nothing is kept: every run starts with every register at 0.\n"
      "--keep keeps the calculator's registers (X, the stack levels 1-4, the memories\n"
      "M1-M6 and the lift flag) from one run to the next, exactly, in a text file:\n"
      "FILE, or $XDG_STATE_HOME/tallywick/registers, or where XDG_STATE_HOME is not\n"
      "set ~/.local/state/tallywick/registers.  It is read at the start and written\n"
      "at the end; a bad file is kept aside as FILE.bad.  --rpn starts from the kept\n"
      "registers and keeps its result.\n"
      "\nIn the shell, --rpn runs WORDS, separated by blanks, on a fresh calculator\n"
      "(with --keep: on the kept registers):\n"
      "numbers (2, 1.5, -5, 6.022E23; a number after a number is entered first)\n"
      "and these words, in any case (N is a memory, 1 to 6):\n" +
      WordColumns() +
      "--convert takes VALUE in decimal (255, -32768), hexadecimal (0x1F), binary\n"
      "(0b1011, in groups of four digits) or octal (0o17).  With - as WORDS or VALUE\n"
      "each line of standard input is answered in turn.\n"
      "  tallywick --rpn '2 3 + 4 *'          prints 20\n"
      "  printf '255\\n0x1F\\n' | tallywick -c -\n"
      "\nExit status: 0 after Esc, 1 after a fatal error report, 2 for a bad option\n"
      "or when standard input or output is not a terminal, 3 when the terminal closed.\n"
      "In the shell: 0 when every line was answered, 1 when a line showed an error\n"
      "message (on standard error), 2 for a bad word or value.\n"
      "With --keep, a 0 becomes 1 when the registers could not be written.\n";
  return text;
}

}  // namespace tallywick
