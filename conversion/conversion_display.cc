// ShowConversion: the four texts in the result fields of rows 15 and 17.
#include "conversion/conversion.h"

namespace tallywick {

void Conversion::ShowConversion() {
  BlankAt(15, 21, 15);  // decimal, columns 21 to 35
  BlankAt(15, 53, 24);  // binary, columns 53 to 76
  BlankAt(17, 25, 10);  // hexadecimal, columns 25 to 34
  BlankAt(17, 51, 11);  // octal, columns 51 to 61
  WriteNumberAt(15, 22, state_.decimal_text);
  WriteAt(15, 53, state_.binary_text);  // up to 25 characters, to column 77
  WriteAt(17, 26, state_.hex_text);
  WriteNumberAt(17, 51, state_.octal_text);  // the octal digits read as a decimal number
}

}  // namespace tallywick
