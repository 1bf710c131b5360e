// ShowConversion: the four texts in the result fields of rows 15 and 17.
#include "conversion/conversion.h"
#include "conversion/result_fields.h"

namespace tallywick {

std::string ShownText(const ResultField& field, const ConversionState& state) {
  const std::string& text = state.*field.text;
  return field.as_number ? FormattedNumberText(text) : text;
}

// Every field is blanked before any is written.
void Conversion::ShowConversion() {
  for (const ResultField& field : kResultFields) BlankAt(field.row, field.blank_column, field.blank_count);
  for (const ResultField& field : kResultFields) {
    const std::string text = ShownText(field, state_);
    if (!text.empty()) WriteAt(field.row, field.column, text);
  }
}

}  // namespace tallywick
