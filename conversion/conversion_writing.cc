// The three ways the conversion screen writes: a text, blanks, and a number
// laid out in the format derived from its own text.  The cursor stays hidden.
#include "screen_common/display_format.h"
#include "conversion/conversion.h"
#include "conversion/result_lines.h"

namespace tallywick {

void Conversion::WriteAt(int row, int column, std::string_view text) {
  console_.MoveCursor(row, column, 0);
  console_.WriteText(text);
}

void Conversion::BlankAt(int row, int column, int count) {
  console_.MoveCursor(row, column, 0);
  console_.WriteSpaces(count);
}

std::string FormattedNumberText(std::string_view text) {
  if (text.empty()) return "";
  return FormatNumber(ChooseDisplayFormat(text), ReadNumber(text));
}

// An empty text writes nothing.
void Conversion::WriteNumberAt(int row, int column, std::string_view text) {
  if (text.empty()) return;
  WriteAt(row, column, FormattedNumberText(text));
}

}  // namespace tallywick
