// ShowConversion: the four texts in the result fields of rows 15 and 17.
#include "conversion/conversion.h"
#include "conversion/result_lines.h"

namespace tallywick {

std::string ShownText(const ResultLine& line, const ConversionState& state) {
  const std::string& text = state.*line.text;
  return line.as_number ? FormattedNumberText(text) : text;
}

// Every field is blanked before any is written; the binary text may run one
// column past its field.
void Conversion::ShowConversion() {
  for (const ResultLine& line : kResultLines) BlankAt(line.field->row, line.field->column, line.field->width);
  for (const ResultLine& line : kResultLines) {
    const std::string text = ShownText(line, state_);
    if (!text.empty()) WriteAt(line.field->row, line.field->text_column, text);
  }
}

}  // namespace tallywick
