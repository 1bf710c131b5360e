// The one place every raised error goes: pick the message, show it on the
// screen in use, and name the place to resume at.
#include <cmath>
#include <string>

#include "app/error_messages.h"
#include "app/program.h"
#include "calculator/calculator.h"
#include "conversion/conversion.h"
#include "numtext/numtext.h"

namespace tallywick {

// Codes 5, 6 and 11 belong to the calculator, 206 to 208 to the conversion
// screen, whatever routine raised them; any other code ends the program.
Place Program::ErrorDispatch(const RaisedError& error) {
  switch (error.code) {
    case kDivisionByZero: ShowCalcError(0); return Place::kCalcRestart;
    case kIllegalOperation: ShowCalcError(1); return Place::kCalcRestart;
    case kOutOfRange: ShowCalcError(2); return Place::kCalcRestart;
    case kConversionOutOfRange: ShowConvError(2); return Place::kConversionMenu;
    case kTooFewBinaryDigits: ShowConvError(3); return Place::kConversionMenu;
    case kOutsideComplementRange: ShowConvError(4); return Place::kConversionMenu;
    default: FatalErrorReport(error);
  }
}

// From row 18, column 52 of the calculator page, black on light grey.
void Program::ShowCalcError(int message_index) {
  console_.MoveCursor(18, 52, 0);
  console_.SetColours(0, 7);
  console_.WriteText(ErrorMessage[message_index]);
  console_.SetColours(7, 0);
  calculator_->calc_error_shown = true;
  shown_error_message_ = ErrorMessage[message_index];
}

// Centred on the 80 columns of row 21 of the conversion page.  An odd length
// leaves a half blank, which rounds to the even indent: the complement
// message (45 characters) starts in column 18.
void Program::ShowConvError(int message_index) {
  const std::string_view message = ErrorMessage[message_index];
  const float indent = (78.0f - static_cast<float>(message.size())) * 0.5f;
  console_.MoveCursor(21, 2);
  console_.WriteSpaces(static_cast<int>(std::nearbyint(indent)));
  console_.SetColours(0, 7);
  console_.WriteText(message);
  console_.SetColours(7, 0);
  conversion_->conv_error_shown = true;
  shown_error_message_ = message;
}

// Clears page 0 and writes "ERROR " code "ERROR LINE " location on its first
// row, each number as its text and one blank; then the program ends.  The
// line is kept so that it can be printed once the terminal is given back.
void Program::FatalErrorReport(const RaisedError& error) {
  console_.SetPages(0, 0);
  console_.ClearPage();
  fatal_report_ = "ERROR " + NumberText(error.code) + " ERROR LINE " +
                  NumberText(static_cast<std::int16_t>(error.location)) + " ";
  console_.MoveCursor(1, 1);
  console_.WriteText(fatal_report_);
  throw ProgramEnd{1};
}

}  // namespace tallywick
