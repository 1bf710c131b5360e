// ShowConversion: the four texts in the result fields of rows 15 and 17.
#include <algorithm>

#include "conversion/conversion.h"
#include "ascii/ascii_trim.h"
#include "conversion/result_lines.h"
#include "screen_common/plain_text.h"

namespace tallywick {

std::string ShownText(const ResultLine& line, const ConversionState& state) {
  const std::string& text = state.*line.text;
  return line.as_number ? FormattedNumberText(text) : text;
}

std::string ResultLinesText(const ConversionState& state, bool plain) {
  std::string lines;
  for (const ResultLine& line : kResultLines) {
    const std::string shown = ShownText(line, state);
    const std::string value = plain ? PlainField(shown) : shown;
    const std::string_view text = TrimmedOf(value);
    lines += std::string(line.label) + (text.empty() ? "" : " ") + std::string(text) + "\n";
  }
  return lines;
}

// Every field is blanked before any is written; the binary text may run one
// column past its field.  Each field written copies its value in plain form
// (over the whole field), and the page copies the four lines.
void Conversion::ShowConversion() {
  for (const ResultLine& line : kResultLines) BlankAt(line.field->row, line.field->column, line.field->width);
  for (const ResultLine& line : kResultLines) {
    std::string text = ShownText(line, state_);
    if (text.empty()) continue;
    const ResultField& field = *line.field;
    WriteAt(field.row, field.text_column, text);
    const int last = std::max(field.column + field.width, field.text_column + static_cast<int>(text.size())) - 1;
    console_.MarkCopyField(field.row, field.column, last, [shown = std::move(text)] { return PlainField(shown); });
  }
  console_.SetScreenCopyText([state = state_] { return ResultLinesText(state, true); });
}

}  // namespace tallywick
