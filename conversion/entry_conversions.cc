// ConvertFromDecimal, ConvertFromHex, ConvertFromBinary, ConvertFromOctal: a
// finished entry checked and turned into the other three texts.  The entered
// base's text is set before the check, so after an error it holds the
// rejected text while the fields still show the previous number.
#include "conversion/base_conversions.h"
#include "conversion/conversion.h"
#include "conversion/raise_sites.h"
#include "errors/raised_error.h"

namespace tallywick {

void Conversion::ConvertFromDecimal(const std::string& text) {
  state_.decimal_text = text;
  state_.work_value = ReadNumber(text);  // "-" alone reads as 0
  if (state_.work_value < Double::FromInteger(-32768) ||
      state_.work_value > Double::FromInteger(1048575)) {
    Raise(kConversionOutOfRange, kSiteConvertFromDecimal);
  }
  HexFromValue(state_);
  BinaryFromHex(state_);
  OctalFromDecimal(state_);
  ShowConversion();
}

// Five hexadecimal digits are at most FFFFF: nothing to check.
void Conversion::ConvertFromHex(const std::string& text) {
  state_.hex_text = text;
  ValueFromHex(state_);
  BinaryFromHex(state_);
  OctalFromDecimal(state_);
  ShowConversion();
}

// The digits come grouped by four with a blank after each group: a text
// whose length is not a multiple of 5 has an unfinished group.
void Conversion::ConvertFromBinary(const std::string& grouped) {
  state_.binary_text = grouped;
  if (state_.binary_text.size() % 5 != 0) Raise(kTooFewBinaryDigits, kSiteConvertFromBinary);
  HexFromBinary(state_);
  ValueFromHex(state_);
  OctalFromDecimal(state_);
  BinaryFromHex(state_);
  ShowConversion();
}

// The octal text keeps its typed form; only a 7-digit text beginning with 4
// to 7 is above 3777777.
void Conversion::ConvertFromOctal(const std::string& text) {
  state_.octal_text = text;
  if (ReadNumber(state_.octal_text) > Double::FromInteger(3777777)) {
    Raise(kConversionOutOfRange, kSiteConvertFromOctal);
  }
  ValueFromOctal(state_);
  HexFromValue(state_);
  BinaryFromHex(state_);
  ShowConversion();
}

}  // namespace tallywick
