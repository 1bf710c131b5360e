/*
 * Turns the command line into one ParsedOptions value and builds the --help text from the option
 * table. Arguments are read left to right: help, version and the first error end the reading at
 * once, while the other options gather in the result. The conflict between the two ways of
 * choosing the start mode is judged only after the last argument, so their order does not matter.
 * A new option needs a row in the table for the help and a branch in the parser.
 */
#include "app/options.h"

#include <charconv>
#include <optional>

namespace tallywick {
namespace {

constexpr std::uint8_t kSinglePageEquipmentByte = 0x6D;

// 0 to 255, decimal or 0x hexadecimal, nothing else.
std::optional<std::uint8_t> ReadEquipmentByte(std::string_view text) {
  // from_chars does not accept a "0x" prefix itself, so it is cut off here. A bare "0x" is too
  // short for this branch, is read as decimal, stops at the 'x' and is refused.
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The end must be reached, so "12a" fails although 12 was read; "256" is read whole and fails on
  // the range.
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

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& arguments) {
  ParsedOptions parsed;
  bool equipment_given = false;
  bool single_page = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Returns at once: options already read are dropped and later arguments are not looked at, but
    // a bad option before this one has already won.
    if (argument == "--help") return ParsedOptions{ParsedOptions::Action::kHelp, {}, true, {}};
    if (argument == "--version") return ParsedOptions{ParsedOptions::Action::kVersion, {}, true, {}};
    if (argument == "--single-page") {
      single_page = true;
    } else if (argument == "--no-mouse") {
      parsed.mouse = false;
    } else if (argument == "--equipment-byte" || argument.starts_with("--equipment-byte=")) {
      std::string_view value;
      // "--equipment-byte" has 16 characters, so a longer argument carries '=' at index 16 and its
      // value from index 17. An empty value after '=' is refused by ReadEquipmentByte.
      if (argument.size() > 16) {
        value = argument.substr(17);
      } else if (i + 1 < arguments.size()) {
        // Steps over the value so that the loop does not take it for an option; when the option is
        // repeated, the last value stands.
        value = arguments[++i];
      } else {
        return Failure("--equipment-byte needs a value from 0 to 255");
      }
      const auto byte = ReadEquipmentByte(value);
      if (!byte) return Failure("--equipment-byte: '" + std::string(value) + "' is not a number from 0 to 255");
      parsed.program.equipment_byte = *byte;
      equipment_given = true;
    } else {
      return Failure("unknown option '" + std::string(argument) + "'");
    }
  }
  if (single_page && equipment_given) return Failure("--single-page and --equipment-byte cannot be used together");
  if (single_page) parsed.program.equipment_byte = kSinglePageEquipmentByte;
  return parsed;
}

std::string HelpText() {
  std::string text =
      "Usage: tallywick [OPTION]\n"
      "A full-screen RPN calculator and base-conversion tool for the terminal.\n\n"
      "Options:\n";
  for (const OptionSpec& option : kOptionTable) {
    std::string left = "  " + std::string(option.name);
    if (!option.argument.empty()) left += "=" + std::string(option.argument);
    // Pads to column 24, or by two blanks after a longer name: "  --equipment-byte=N" has 20
    // characters, so it gets four.
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    text += left + std::string(option.help) + "\n";
  }
  text +=
      "\nWith no option the equipment byte is 0x2D: multi-page mode, where each screen\n"
      "comes back exactly as it was left; single-page mode redraws it at every switch.\n"
      "\nKeys: F10 switches between the calculator and the conversion screen,\n"
      "F9 swaps the calculator's key legend, Esc ends the program.\n"
      "tallywick(1) lists every key of both screens.\n"
      "The environment variable ESCDELAY sets how long (in milliseconds) a lone Esc\n"
      "is waited on before it counts as Esc (default 100).\n\n"
      "Exit status: 0 after Esc, 1 after a fatal error report, 2 for a bad option\n"
      "or when standard input or output is not a terminal, 3 when the terminal closed.\n";
  return text;
}

}  // namespace tallywick
