// The one place every raised error goes: pick the message, show it on the
// screen in use, and name the place to resume at.
#include <string>
#include <string_view>

#include "app/error_messages.h"
#include "app/program.h"
#include "calculator/calculator.h"
#include "screen_common/display_pages.h"
#include "conversion/conversion.h"
#include "numtext/numtext.h"

namespace tallywick {

namespace {

// The screen a handled error's message stands on.
enum class MessageScreen { kCalculator, kConversion };

struct TrappedError {
  ErrorCode code;
  MessageIndex message_index;
  MessageScreen screen;
  Place resume;  // where control goes on once the message stands
};

// Codes 5, 6 and 11 belong to the calculator, 206 to 208 to the conversion
// screen, whatever routine raised them; any other code ends the program.
constexpr TrappedError kTrappedErrors[] = {
    {kDivisionByZero, kDivisionByZeroMessage, MessageScreen::kCalculator, Place::kCalcRestart},
    {kIllegalOperation, kIllegalOperationMessage, MessageScreen::kCalculator, Place::kCalcRestart},
    {kOutOfRange, kOutOfRangeMessage, MessageScreen::kCalculator, Place::kCalcRestart},
    {kConversionOutOfRange, kOutOfRangeMessage, MessageScreen::kConversion, Place::kConversionMenu},
    {kTooFewBinaryDigits, kTooFewDigitsMessage, MessageScreen::kConversion, Place::kConversionMenu},
    {kOutsideComplementRange, kComplementRangeMessage, MessageScreen::kConversion, Place::kConversionMenu},
};

}  // namespace

// Each screen places its own message.
Place Program::ErrorDispatch(const RaisedError& error) {
  for (const TrappedError& row : kTrappedErrors) {
    if (row.code != error.code) continue;
    const std::string_view message = ErrorMessage[row.message_index];
    shown_error_message_ = message;
    if (row.screen == MessageScreen::kCalculator) {
      calculator_->ShowCalcError(message);
    } else {
      conversion_->ShowConvError(message);
    }
    return row.resume;
  }
  FatalErrorReport(error);
}

// Clears page 0 and writes "ERROR " code "ERROR LINE " location on its first
// row, each number as its text and one blank; then the program ends.  The
// line is kept so that it can be printed once the terminal is given back.
void Program::FatalErrorReport(const RaisedError& error) {
  console_.SetPages(TitlePage, TitlePage);
  console_.ClearPage();
  fatal_report_ = "ERROR " + NumberText(error.code) + " ERROR LINE " +
                  NumberText(static_cast<std::int16_t>(error.location)) + " ";
  console_.MoveCursor(1, 1);
  console_.WriteText(fatal_report_);
  throw ProgramEnd{kExitFatalError};
}

}  // namespace tallywick
