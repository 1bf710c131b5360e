/*
 * Turns the words of a command line into one ParsedOptions value and writes the text of --help
 * from the same table. ParseOptions looks up each argument with Named and lets the row's apply
 * function record its choice in OptionChoices. CombinationError judges the choices against each
 * other after the loop, and what passes is then copied into the program or shell part of the
 * result. A mistake comes back as action kError with one line of text, and the first one found
 * ends the parse. HelpText walks the option table and the calculator's word table, so a new row in
 * either shows up there by itself.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "calculator/word_table.h"

namespace tallywick {
namespace {

// 0 to 255, decimal or 0x hexadecimal, nothing else.
std::optional<std::uint8_t> ReadEquipmentByte(std::string_view text) {
  // The prefix counts only when a digit could follow it: "0x1F" is read in base 16 as 31, while a
  // bare "0x" stays decimal, stops at the x and is refused below.
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars stops quietly at the first character it can't use, so the end pointer must be
  // checked too: "12a" would otherwise pass as 12. A sign is refused because the type is unsigned,
  // and 256 parses but fails the range test.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 255) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

// Starts from a fresh ParsedOptions, so nothing chosen by earlier options travels with the error.
ParsedOptions Failure(std::string message) {
  ParsedOptions parsed;
  parsed.action = ParsedOptions::Action::kError;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

// Stands outside the unnamed namespace because options.h declares it for the signature of apply.
// The optionals keep "not given" apart from "given but empty": --rpn= still selects a shell run,
// with no words. The two views point into the caller's arguments, so ParseOptions copies the
// chosen one into a string before it returns.
struct OptionChoices {
  ParsedOptions parsed;
  std::optional<std::uint8_t> equipment_byte;
  bool single_page = false;
  std::optional<std::string_view> rpn;      // the words of --rpn
  std::optional<std::string_view> convert;  // the value of --convert
};

namespace {

using Action = ParsedOptions::Action;

// A flag's row records its choice and cannot be wrong.
template <auto kChoose>
std::string Flag(OptionChoices& choices, std::optional<std::string_view>) {
  // The choice is a template argument, so each flag gets a plain function of its own that fits the
  // apply pointer in the table.
  kChoose(choices);
  return "";
}

// A value the combinations judge once every option is read.
template <std::optional<std::string_view> OptionChoices::*kValue>
std::string Value(OptionChoices& choices, std::optional<std::string_view> value) {
  // Dereferences without a test, so it suits only rows whose value is required; ParseOptions has
  // filled the value by then or has already failed.
  choices.*kValue = *value;
  return "";
}

constexpr OptionSpec kOptions[] = {
    {"--equipment-byte", "N", "start as a PC with equipment byte N (0-255 or 0x00-0xFF)", "",
     [](OptionChoices& c, std::optional<std::string_view> value) -> std::string {
       // A refused number leaves the optional empty, and that same emptiness selects the error
       // text on the next line.
       c.equipment_byte = ReadEquipmentByte(*value);
       return c.equipment_byte ? "" : "--equipment-byte: '" + std::string(*value) + "' is not a number from 0 to 255";
     }},
    {"--single-page", "", "start in single-page mode (as --equipment-byte=0x6D)", "",
     Flag<[](OptionChoices& c) { c.single_page = true; }>},
    {"--no-mouse", "", "no mouse reports: labels not clickable, nothing copied", "",
     Flag<[](OptionChoices& c) { c.parsed.mouse = false; }>},
    {"--rpn", "WORDS", "run WORDS on the calculator and print X (- reads lines)", "-r",
     Value<&OptionChoices::rpn>},
    {"--stack", "", "with --rpn: print the four stack levels and X", "",
     Flag<[](OptionChoices& c) { c.parsed.shell.stack = true; }>},
    {"--convert", "VALUE", "print the four bases of VALUE (- reads lines)", "-c",
     Value<&OptionChoices::convert>},
    {"--complement", "", "with --convert: also its 16-bit two's complement", "",
     Flag<[](OptionChoices& c) { c.parsed.shell.complement = true; }>},
    {"--plain", "", "with --rpn, --convert: numbers other programs read", "",
     Flag<[](OptionChoices& c) { c.parsed.shell.plain = true; }>},
    {"--keep", "FILE", "keep the calculator's registers between runs (in FILE)", "",
     [](OptionChoices& c, std::optional<std::string_view> value) -> std::string {
       // An empty file name already means the default place in KeepRequest, so "--keep=" has to be
       // refused here or it would pass for a plain --keep.
       if (value && value->empty()) return "--keep=FILE needs a FILE";
       c.parsed.keep.keep = true;
       c.parsed.keep.file = value ? std::string(*value) : "";
       return "";
     },
     true},
    {"--help", "", "show this help and exit", "", Flag<[](OptionChoices& c) { c.parsed.action = Action::kShowHelp; }>},
    {"--version", "", "show the version and exit", "",
     Flag<[](OptionChoices& c) { c.parsed.action = Action::kShowVersion; }>},
};

// Which option of the table an argument names: "--rpn", "--rpn=1 2 +" and
// "-r" all name --rpn.  `inline_value` gets what follows the "=".
const OptionSpec* Named(std::string_view argument, std::optional<std::string_view>& inline_value) {
  for (const OptionSpec& option : kOptionTable) {
    if (argument == option.name || (!option.short_name.empty() && argument == option.short_name)) {
      return &option;
    }
    // The size test guards the index after it, and the "=" test keeps "--rpnx" from matching
    // --rpn. Flags have no argument name and never match this way, so "--stack=1" is an unknown
    // option, and so is "-r=1", since the short name is compared only as a whole.
    if (!option.argument.empty() && argument.starts_with(option.name) && argument.size() > option.name.size() &&
        argument[option.name.size()] == '=') {
      inline_value = argument.substr(option.name.size() + 1);
      return &option;
    }
  }
  return nullptr;
}

// The combinations of the choices, once every option is read; "" when they go together.
std::string CombinationError(const OptionChoices& c) {
  const ShellRequest& shell = c.parsed.shell;
  const bool shell_mode = c.rpn || c.convert;
  if (c.rpn && c.convert) return "--rpn and --convert: one at a time";
  if (shell.stack && !c.rpn) return "--stack goes with --rpn";
  if (shell.complement && !c.convert) return "--complement goes with --convert";
  if (shell.plain && !shell_mode) return "--plain goes with --rpn or --convert";
  if (c.parsed.keep.keep && c.convert) return "--keep keeps the calculator's registers: not with --convert";
  // Tests whether an equipment byte was given, not what it is, so naming the default value
  // explicitly is refused here as well.
  if (shell_mode && (c.single_page || c.equipment_byte)) {
    return "--single-page and --equipment-byte choose how the screens start: not with --rpn or --convert";
  }
  if (c.single_page && c.equipment_byte) return "--single-page and --equipment-byte cannot be used together";
  return "";
}

}  // namespace

// The header declares this span extern, which lets other sources walk the rows while the array
// itself stays private to this one. Named and HelpText use it through that declaration.
const std::span<const OptionSpec> kOptionTable(kOptions);

std::string HelpRow(std::string_view form, std::string_view help, std::size_t column) {
  std::string row = "  " + std::string(form);
  // Taking the larger of the two widths means resize can only lengthen the row, never cut the
  // form. With column 24, "--stack" fills 9 places with its indent and is padded to 24; a form of
  // 30 would fill 32 and its help would start after 34.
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
  OptionChoices choices;
  std::vector<const OptionSpec*> given_values;  // the options with a value met so far
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::optional<std::string_view> value;
    const OptionSpec* option = Named(arguments[i], value);
    if (option == nullptr) return Failure("unknown option '" + std::string(arguments[i]) + "'");
    const std::string name(option->name);
    if (!option->argument.empty()) {
      // The value is the next argument, whatever it begins with: -c -1
      // (but an optional value comes only after "=").
      if (!value && !option->value_optional) {
        if (i + 1 == arguments.size()) return Failure(name + " needs " + std::string(option->argument));
        // Advancing i consumes the value, so the loop doesn't read it as an option. That holds for
        // "-c --help" too, where "--help" becomes the value to convert.
        value = arguments[++i];
      }
      // A flag may stand twice and means the same; a second value would
      // silently replace the first.
      if (std::find(given_values.begin(), given_values.end(), option) != given_values.end()) {
        // Rows are compared by address, so "-r 1 --rpn=2" counts as a repeat although the two
        // spellings differ. A second --keep is refused even without a file, because its row has an
        // argument name.
        return Failure(name + " is repeated: give it once");
      }
      given_values.push_back(option);
    }
    // Runs after the checks above because apply may dereference the value.
    if (const std::string error = option->apply(choices, value); !error.empty()) return Failure(error);
    // --help and --version answer at once, whatever follows.
    if (choices.parsed.action != Action::kRun) {
      // A fresh result drops the choices made so far, and returning here skips the combination
      // check: "--stack --help" shows the help. An error in an earlier argument has already been
      // returned by then.
      ParsedOptions shown;
      shown.action = choices.parsed.action;
      return shown;
    }
  }
  if (const std::string error = CombinationError(choices); !error.empty()) return Failure(error);
  ParsedOptions& parsed = choices.parsed;
  // --rpn and --convert can't both be set once the combinations have passed, so testing rpn alone
  // is enough to pick the mode and its argument.
  if (choices.rpn || choices.convert) {
    parsed.action = Action::kShell;
    parsed.shell.mode = choices.rpn ? ShellRequest::Mode::kRpn : ShellRequest::Mode::kConvert;
    parsed.shell.argument = choices.rpn ? *choices.rpn : *choices.convert;
  }
  // At most one of these two lines takes effect, since the combination check refuses both
  // together; with neither, the default of ProgramOptions stands.
  if (choices.equipment_byte) parsed.program.equipment_byte = *choices.equipment_byte;
  if (choices.single_page) parsed.program.equipment_byte = kSinglePageEquipmentByte;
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
    // resize cuts as well as pads. A word form has to stay under 10 characters with its indent to
    // keep a blank before its help, and help in the left column has to fit the 30 places up to
    // column 40.
    cell.resize(10, ' ');
    cell += kWordTable[i].help;
    // A left cell is padded only when a right one follows. With five words the last has index 4,
    // which is even but has no neighbour, so it ends its line instead.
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
      "       tallywick --rpn WORDS [--stack] [--plain]\n"
      "       tallywick --convert VALUE [--complement] [--plain]\n"
      "A full-screen RPN calculator and base-conversion tool for the terminal.\n"
      "It needs a terminal of at least 80 columns by 24 rows (80 x 25 shows every row).\n\n"
      "Options:\n";
  // Column 24 leaves room for the longest form, "-c, --convert=VALUE": 19 characters, 21 with the
  // indent and 23 with two blanks.
  for (const OptionSpec& option : kOptionTable) text += HelpRow(OptionForm(option), option.help, 24);
  // The defaults and limits in this prose are plain text, not taken from constants. The 0x2D, for
  // one, repeats the default in ProgramOptions, so the two have to change together.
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
      "(0b101, up to 20 digits) or octal (0o17).  With - as WORDS or VALUE each\n"
      "line of standard input is answered as soon as it arrives; a line may be\n"
      "64 KiB long.  --plain prints 0.5 and 1.844674407370955e+19 for the screen's\n"
      ".5 and 1.844674407370955D+19, and 1048575 for 1,048,575.\n"
      "  tallywick --rpn '2 3 + 4 *'          prints 20\n"
      "  printf '255\\n0x1F\\n' | tallywick -c -\n"
      "\nExit status: 0 after Esc, 1 after a fatal error report, 2 for a bad option\n"
      "or when standard input or output is not a terminal, 3 when the terminal closed.\n"
      "In the shell: 0 when every line was answered, 1 when a line showed an error\n"
      "message (on standard error) or an answer could not be written, 2 for a bad\n"
      "word or value or a line too long.\n"
      "With --keep, a 0 becomes 1 when the registers could not be written.\n";
  return text;
}

}  // namespace tallywick
