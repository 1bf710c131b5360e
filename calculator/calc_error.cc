// The error trap's messages on the calculator page: from the frame's error
// position in reverse video, blanked by the next key the entry step sees.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "screen_common/reverse_text.h"

namespace tallywick {

void Calculator::ShowCalcError(std::string_view message) {
  console_.MoveCursor(kCalcErrorRow, kCalcErrorColumn, 0);
  WriteReverse(console_, message);
  calc_error_shown = true;
  shown_calc_error_ = message;
}

void Calculator::BlankCalcError() {
  if (!calc_error_shown) return;
  calc_error_shown = false;
  shown_calc_error_.clear();
  console_.MoveCursor(kCalcErrorRow, kCalcErrorColumn, 0);
  console_.WriteSpaces(kFieldWidth);
}

}  // namespace tallywick
