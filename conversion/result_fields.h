// The four result fields of the conversion screen, in the order a report
// lists them: the label the template writes, where the text goes, the span
// blanked before it, and whether the text is laid out as a number.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/conversion_state.h"

namespace tallywick {

struct ResultField {
  std::string_view label;
  int label_column;  // on the field's row
  int row;
  int column;        // where the text is written
  int blank_column;  // the span blanked before every new text
  int blank_count;
  bool as_number;    // written in the format derived from its own text
  std::string ConversionState::*text;
};

inline constexpr std::array<ResultField, 4> kResultFields = {{
    {"Decimal:", 13, 15, 22, 21, 15, true, &ConversionState::decimal_text},
    {"Hexadecimal:", 13, 17, 26, 25, 10, false, &ConversionState::hex_text},
    {"Binary:", 43, 15, 53, 53, 24, false, &ConversionState::binary_text},  // up to 25 characters, to column 77
    {"Octal:", 43, 17, 51, 51, 11, true, &ConversionState::octal_text},     // the octal digits read as a decimal number
}};

// A number text as the screen lays it out: "0017" becomes "    17.", leading
// zeros and blanks widening the field.  An empty text gives "".
std::string FormattedNumberText(std::string_view text);

// What `field` shows for `state`: "255." for the decimal text "255", the
// binary text as it stands.
std::string ShownText(const ResultField& field, const ConversionState& state);

}  // namespace tallywick
