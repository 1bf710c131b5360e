/*
 * Turns a line of words into key presses and direct entries, queues them on the silent back-end,
 * and runs the calculator screen over them. The queue is filled completely before the run starts,
 * and the answer is then read from the calculator's registers. Each queued step carries its word's
 * position, so a refused key can be traced back to the word.
 */
#include "tests/shell/screens_rpn_line.h"

#include <cstdlib>
#include <string>

#include "calculator/calculator.h"
#include "calculator/key_action.h"
#include "shell/rpn_run.h"
#include "shell/rpn_words.h"

namespace tallywick {
namespace {

// The key the entry step turns into `action`: its row of the key table.
KeyCode KeyOf(KeyAction action) {
  for (const KeyActionRow& row : KeyActionTable()) {
    if (row.action == action) return row.key;
  }
  // Stopping here keeps a word without a key from passing as a wrong answer.
  std::abort();  // every action of a word has its key
}

}  // namespace

ShellAnswer ScreensRpnLine(SilentRun& run, std::string_view line, const ShellRequest& request) {
  run.Restart();
  LineWords words;
  ParseWords(line, words);
  // A line that does not parse is answered before any key is queued.
  if (!words.error.empty()) return ShellAnswer{kExitUsage, "", words.error};
  Calculator& calculator = run.ProgramOf().calculator();
  SilentBackend& steps = run.Steps();
  for (const WordStep& step : words.steps) {
    switch (step.kind) {
      case WordStep::Kind::kTypedNumber:
        for (char c : step.text) steps.AddKey(CharacterKey(c), step.position);
        break;
      case WordStep::Kind::kGivenNumber:
        // The action runs later, inside Run, and refers to an element of `words`, which must
        // therefore live unchanged until then.
        steps.AddAction([&calculator, &step] { calculator.EnterValue(step.text); }, step.position);
        break;
      case WordStep::Kind::kWord:
        steps.AddKey(KeyOf(step.word->action), step.position);
        // The order is that of the keyboard: "sto+ 1" is the store key, then +, then 1.
        if (step.word->memory_op != KeyAction::kNone) steps.AddKey(KeyOf(step.word->memory_op), step.position);
        if (step.memory != 0) steps.AddKey(CharacterKey(static_cast<char>('0' + step.memory)), step.position);
        break;
    }
  }
  // Only typed numbers are looked up, since their digits are the keys the entry can refuse.
  ShellAnswer answer = run.Run([&words](int position) {
    for (const WordStep& step : words.steps) {
      if (step.position == position && step.kind == WordStep::Kind::kTypedNumber) {
        return NamedWord(position, step.text) + "the calculator's entry refuses it";
      }
    }
    return std::string("a key of no typed number was refused");
  });
  if (answer.status != 0) return answer;
  answer.output = RpnOutput(calculator.Registers(), calculator.ShownX(), request);
  return answer;
}

}  // namespace tallywick
