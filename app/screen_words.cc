/*
 * Puts what the screen shows into words, as a list of named parts, and picks out those that
 * changed. ScreenWords keeps no state: it asks the program which screen is on show and reads that
 * screen's state afresh. SpokenScreen::Changes compares the list with what it recorded in said_,
 * matching parts by name, so a name shared by both screens, such as "screen" or "error", is one
 * running entry.
 */
#include "app/screen_words.h"

#include <algorithm>

#include "ascii/ascii_trim.h"
#include "calculator/calculator.h"
#include "conversion/base_entry.h"
#include "conversion/conversion.h"
#include "conversion/conversion_tables.h"
#include "screen_common/plain_text.h"

namespace tallywick {
namespace {

// Store and Recall wait for a memory's number without a prompt on the screen.
std::string MemoryPromptWords(const CalculatorState& state) {
  // memory_command matters only at the first stage, where anything but kStore is worded as a
  // recall.
  switch (state.memory_prompt) {
    case MemoryPrompt::kNone: return "";
    case MemoryPrompt::kFirst:
      return state.memory_command == KeyAction::kStore ? "Store in memory 1 to 6" : "Recall memory 1 to 6";
    case MemoryPrompt::kSecond: return "Memory arithmetic with memory 1 to 6";
  }
  return "";
}

void CalculatorWords(const Program& program, std::vector<SpokenPart>& parts) {
  const Calculator& calculator = program.calculator();
  const CalculatorState& state = calculator.State();
  parts.push_back({"screen", "Calculator Program"});
  parts.push_back({"legend", program.SecondLegendShown() ? "logic keys" : "math keys"});
  parts.push_back({"prompt", MemoryPromptWords(state)});
  // The number being typed as it is typed, or X.
  const bool typing = !state.entry_line.empty() && state.memory_prompt == MemoryPrompt::kNone;
  // The "X " stands only before the register, so a typed "12" that becomes X reads "X 12" and
  // counts as a change.
  parts.push_back({"x", typing ? state.entry_line : "X " + PlainNumber(state.registers.register_x)});
  parts.push_back({"error", std::string(TrimmedOf(calculator.ShownCalcError(), " "))});
  static constexpr std::string_view kMemoryNames[] = {"m1", "m2", "m3", "m4", "m5", "m6"};
  for (int number = 1; number <= 6; ++number) {
    parts.push_back({kMemoryNames[number - 1],
                     "M" + std::to_string(number) + " " + PlainNumber(state.registers.MemoryRegister(number)),
                     /*said_first=*/false});
  }
}

// The result lines the page shows (the lines its copy gives), those with a
// value, one after the other.
std::string ResultWords(const Console& console) {
  const std::string lines = console.ScreenCopyText();
  std::string words;
  for (std::size_t start = 0; start < lines.size();) {
    // min turns a missing newline into the end of the text, so a last line without one is still
    // read; start then passes the size and the loop ends.
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string_view line = std::string_view(lines).substr(start, end - start);
    if (!line.empty() && !line.ends_with(':')) words += (words.empty() ? "" : ", ") + std::string(line);
    start = end + 1;
  }
  return words;
}

void ConversionWords(const Program& program, const Console& console, std::vector<SpokenPart>& parts) {
  const Conversion& conversion = program.conversion();
  const ConvEntryState& entry = conversion.Entry();
  const bool choosing = entry.conv_entry_mode == EntryMode::kMenuChoice;
  parts.push_back({"screen", "Conversion Program"});
  // An entry's prompt without the dots that fill its row.
  parts.push_back({"prompt", std::string(TrimmedOf(choosing ? kChoicePrompt : BaseEntryFor(entry.conv_entry_mode).prompt, " ."))});
  // Left empty at the menu, so any text still held from an entry isn't given as current.
  parts.push_back({"entry", choosing ? "" : entry.conv_entry_text});
  parts.push_back({"results", ResultWords(console)});
  parts.push_back({"error", std::string(TrimmedOf(conversion.ShownConvError(), " "))});
}

}  // namespace

// The program judges the screen from its own console, while the results are read from the one
// passed in, so both arguments have to describe the same screen.
std::vector<SpokenPart> ScreenWords(const Program& program, const Console& console) {
  std::vector<SpokenPart> parts;
  switch (program.ShownScreen()) {
    case Program::Screen::kTitle: parts.push_back({"screen", "Tallywick. Press any key to continue"}); break;
    case Program::Screen::kCalculator: CalculatorWords(program, parts); break;
    case Program::Screen::kConversion: ConversionWords(program, console, parts); break;
  }
  return parts;
}

std::string SpokenScreen::Changes() {
  const std::vector<SpokenPart> now = ScreenWords(program_, console_);
  std::string words;
  for (const SpokenPart& part : now) {
    const auto said = std::find_if(said_.begin(), said_.end(), [&](const SpokenPart& p) { return p.name == part.name; });
    if (said != said_.end() && said->words == part.words) continue;
    // A part seen for the first time is spoken only if said_first allows it, so the memories are
    // recorded silently at first and spoken once they change.
    if (!part.words.empty() && (said != said_.end() || part.said_first)) {
      words += (words.empty() ? "" : ". ") + part.words;
    }
    // Recorded even when nothing was spoken. An error that clears is stored as empty, so the same
    // message is spoken again when it returns. Parts absent from the current screen keep their old
    // words.
    if (said != said_.end()) {
      said->words = part.words;
    } else {
      said_.push_back(part);
    }
  }
  return words;
}

}  // namespace tallywick
