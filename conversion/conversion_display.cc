// ShowConversion: the four texts in the result fields of rows 15 and 17.
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"

namespace tallywick {

void Conversion::ShowConversion() {
  for (const ResultField& field : {kDecimalField, kBinaryField, kHexadecimalField, kOctalField}) {
    BlankAt(field.row, field.column, field.width);
  }
  WriteNumberAt(kDecimalField.row, kDecimalField.text_column, state_.decimal_text);
  WriteAt(kBinaryField.row, kBinaryField.text_column, state_.binary_text);  // up to 25 characters
  WriteAt(kHexadecimalField.row, kHexadecimalField.text_column, state_.hex_text);
  // the octal digits read as a decimal number
  WriteNumberAt(kOctalField.row, kOctalField.text_column, state_.octal_text);
}

}  // namespace tallywick
