// --rpn: the keys of the words pressed on the calculator of a fresh program;
// the answer is the number its X field stands for, and the stack levels.
#include <stdexcept>

#include "app/options.h"
#include "calculator/calculator.h"
#include "numtext/numtext.h"
#include "shell/rpn_words.h"
#include "shell/shell_lines.h"
#include "shell/silent_run.h"

namespace tallywick {
namespace {

// The number text without the blank of the sign position: " 16" is "16".
std::string Line(Double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text + "\n";
}

}  // namespace

ShellAnswer RpnLine(std::string_view line, bool stack) {
  SilentRun run(SilentScreen::kCalculator);
  return RpnLine(run, line, stack);
}

ShellAnswer RpnLine(SilentRun& run, std::string_view line, bool stack) {
  if (run.Screen() != SilentScreen::kCalculator) throw std::invalid_argument("RpnLine needs a calculator run");
  run.Restart();
  const LineWords words = ParseWords(line);
  if (!words.error.empty()) return ShellAnswer{kExitUsage, "", words.error};
  Calculator& calculator = run.ProgramOf().calculator();
  for (const WordKey& key : words.keys) {
    if (key.value.empty()) {
      run.Steps().AddKey(key.key, key.word);
    } else {
      run.Steps().AddAction([&calculator, &key] { calculator.EnterValue(key.value); }, key.word);
    }
  }
  ShellAnswer answer = run.Run([&words](int word) {
    const std::string_view text = word >= 1 ? words.words[word - 1] : std::string_view();
    return NamedWord(word, text) + "the calculator's entry refuses it";
  });
  if (answer.status != 0) return answer;
  const CalcRegisters& r = calculator.Registers();
  if (stack) {
    for (int level = 4; level >= 1; --level) answer.output += Line(r.StackLevel(level));
  }
  answer.output += Line(calculator.ShownX());
  return answer;
}

}  // namespace tallywick
