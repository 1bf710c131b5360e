// The four results of the conversion screen, in the order a report lists
// them: the label the template writes before each, the field it stands in
// and the text of the state it shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/conversion_frame.h"
#include "conversion/conversion_state.h"

namespace tallywick {

struct ResultLine {
  std::string_view label;
  int label_column;           // on the field's row
  const ResultField* field;   // where the text goes and what is blanked before it
  bool as_number;             // written in the format derived from its own text
  std::string ConversionState::*text;
};

// The labels of the second column stand 30 columns right of the first.
inline constexpr int kConvSecondLabelColumn = kConvLabelColumn + 30;

inline constexpr std::array<ResultLine, 4> kResultLines = {{
    {"Decimal:", kConvLabelColumn, &kDecimalField, true, &ConversionState::decimal_text},
    {"Hexadecimal:", kConvLabelColumn, &kHexadecimalField, false, &ConversionState::hex_text},
    {"Binary:", kConvSecondLabelColumn, &kBinaryField, false, &ConversionState::binary_text},
    // the octal digits read as a decimal number
    {"Octal:", kConvSecondLabelColumn, &kOctalField, true, &ConversionState::octal_text},
}};

// A number text as the screen lays it out: "0017" becomes "    17.", leading
// zeros and blanks widening the field.  An empty text gives "".
std::string FormattedNumberText(std::string_view text);

// What the result shows for `state`: "255." for the decimal text "255", the
// binary text as it stands.
std::string ShownText(const ResultLine& line, const ConversionState& state);

// The four results as lines of text, each its label and what its field shows
// without the blanks around it ("Decimal: 255.\n" and the three others); with
// `plain`, each value in its plain form ("Decimal: 255\n", "Binary: 11111111\n").
// A result with no text is its label alone.
std::string ResultLinesText(const ConversionState& state, bool plain);

}  // namespace tallywick
