// --convert: the value typed on the conversion screen of a fresh program
// (reached by F10: the menu choice of its base, its digits, Enter; 5 for the
// complement), the result lines read from the screen's own result fields.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/options.h"
#include "ascii/ascii_case.h"
#include "ascii/ascii_trim.h"
#include "conversion/base_entry.h"
#include "conversion/conversion.h"
#include "conversion/result_lines.h"
#include "shell/quoted.h"
#include "shell/shell_lines.h"
#include "shell/silent_run.h"

namespace tallywick {
namespace {

// How a value names its base, and the menu key of that base's entry.
struct ValueBase {
  std::string_view prefix;
  EntryMode mode;
  char menu_key;  // the menu choice of its entry
  std::string_view name;
};

constexpr std::array<ValueBase, 4> kValueBases = {{
    {"0x", EntryMode::kHex, '2', "hexadecimal"},
    {"0b", EntryMode::kBinary, '3', "binary"},
    {"0o", EntryMode::kOctal, '4', "octal"},
    {"", EntryMode::kDecimal, '1', "decimal"},  // no prefix
}};

const ValueBase& BaseOf(std::string_view value) {
  for (const ValueBase& base : kValueBases) {
    if (value.size() >= base.prefix.size() &&
        std::equal(base.prefix.begin(), base.prefix.end(), value.begin(),
                   [](char p, char c) { return p == AsciiLower(c); })) {
      return base;
    }
  }
  return kValueBases.back();
}

}  // namespace

ShellAnswer ConvertLine(SilentRun& run, std::string_view line, const ShellRequest& request) {
  if (run.Screen() != SilentScreen::kConversion) throw std::invalid_argument("ConvertLine needs a conversion run");
  run.Restart();
  const std::string_view value = TrimmedOf(line);  // " 255 " is the value 255
  const ValueBase& base = BaseOf(value);
  std::string_view digits = value.substr(base.prefix.size());
  const std::string named = Quoted(value) + ": ";
  const std::string refused = named + "the " + std::string(base.name) + " entry refuses it";
  if (digits.empty()) return ShellAnswer{kExitUsage, "", named + "no digits"};
  const BaseEntry& entry = BaseEntryFor(base.mode);
  // Only what the entry takes is typed: a control character would act as
  // its key there (Esc ends the program, Enter the entry).
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (!EntryTakes(entry, digits.substr(0, i), digits[i])) return ShellAnswer{kExitUsage, "", refused};
  }
  // The entry would drop the characters beyond its length without a beep.
  if (digits.size() > entry.limit) {
    return ShellAnswer{kExitUsage, "",
                       named + "longer than the " + std::to_string(entry.limit) + " characters the " +
                           std::string(base.name) + " entry takes"};
  }

  // A value in part of a group (binary) is the same value in whole groups:
  // the zeros the entry would want typed go before it.
  const std::size_t padding = (entry.group - digits.size() % entry.group) % entry.group;

  Conversion& conversion = run.ProgramOf().conversion();
  std::string lines;
  bool value_shown = false;
  SilentBackend& steps = run.Steps();
  steps.AddKey(CharacterKey(base.menu_key), 1);
  for (std::size_t i = 0; i < padding; ++i) steps.AddKey(CharacterKey('0'), 1);
  for (char c : digits) steps.AddKey(CharacterKey(c), 1);
  steps.AddKey(CharacterKey(keychar::kEnter), 1);
  steps.AddAction(
      [&] {
        lines += ResultLinesText(conversion.State(), request.plain);
        value_shown = true;
      },
      1);
  if (request.complement) {
    steps.AddKey(CharacterKey('5'), 1);
    steps.AddAction([&] { lines += ResultLinesText(conversion.State(), request.plain); }, 1);
  }
  ShellAnswer answer = run.Run([&refused](int) { return refused; });
  // The complement out of range: the value itself converted, and its lines stand.
  if (answer.status == kExitNormal || (value_shown && answer.status == kExitFatalError)) answer.output = std::move(lines);
  return answer;
}

}  // namespace tallywick
