#include "shell/rpn_run.h"

#include <exception>
#include <new>

#include "app/error_messages.h"
#include "app/raise_sites.h"
#include "ascii/ascii_trim.h"
#include "calculator/calculator.h"
#include "console/program_end.h"
#include "numtext/numtext.h"
#include "screen_common/plain_text.h"
#include "shell/silent_run.h"

namespace tallywick {
namespace {

// The number as the screen writes it, without the blank of the sign
// position (" 16" is "16"), or in its plain form.
std::string NumberLine(Double value, bool plain) {
  if (plain) return PlainNumber(value) + "\n";
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text + "\n";
}

}  // namespace

std::string RpnOutput(const CalcRegisters& registers, Double x, const ShellRequest& request) {
  std::string output;
  if (request.stack) {
    for (int level = 4; level >= 1; --level) output += NumberLine(registers.StackLevel(level), request.plain);
  }
  return output + NumberLine(x, request.plain);
}

RpnRun::RpnRun() : backend_([] { return false; }), console_(backend_), program_(console_, ProgramOptions{}) {
  console_.SetDrawing(false);
}

ShellAnswer RpnRun::Line(std::string_view line, const ShellRequest& request) {
  // As the calculator stands when it first waits for a key: the start
  // registers, an empty entry, no message on show.
  Calculator& calculator = CalculatorOf();
  calculator.Registers() = start_;
  calculator.ResetEntry();
  calculator.calc_error_shown = false;
  ParseWords(line, words_);
  if (!words_.error.empty()) return ShellAnswer{kExitUsage, "", words_.error};
  try {
    try {
      return Run(request);
    } catch (const RaisedError& error) {
      program_.ErrorDispatch(error);
    } catch (const std::bad_alloc&) {
      throw;  // the filter reports it and keeps the answers it has
    } catch (const std::exception&) {
      program_.ErrorDispatch(RaisedError{kUnexpectedFailure, kSiteUnexpectedFailure});
    }
  } catch (const ProgramEnd&) {  // the fatal report
    return ShellAnswer{kExitFatalError, "", program_.FatalReport()};
  }
  return ShellAnswer{kExitFatalError, "", std::string(TrimmedOf(program_.ShownErrorMessage()))};
}

ShellAnswer RpnRun::Run(const ShellRequest& request) {
  Calculator& calculator = CalculatorOf();
  for (const WordStep& step : words_.steps) {
    switch (step.kind) {
      case WordStep::Kind::kTypedNumber:
        for (const char c : step.text) {
          if (!calculator.TakeEntryCharacter(c)) {
            return ShellAnswer{kExitUsage, "", NamedWord(step.position, step.text) + "the calculator's entry refuses it"};
          }
          calculator.LiftForNewNumber();
        }
        break;
      case WordStep::Kind::kGivenNumber: calculator.EnterValue(step.text); break;
      case WordStep::Kind::kWord:
        if (IsMemoryAction(step.word->action)) {
          calculator.CloseWithMemoryCommand(step.word->action, step.word->memory_op, step.memory);
        } else {
          calculator.CloseWithOperation(step.word->action);
        }
        break;
    }
  }
  return ShellAnswer{kExitNormal, RpnOutput(calculator.Registers(), calculator.ShownX(), request), ""};
}

}  // namespace tallywick
