// ConvertFromDecimal, ConvertFromHex, ConvertFromBinary, ConvertFromOctal: a
// finished entry checked and turned into the other three texts.  The entered
// base's text is set before the check, so after an error it holds the
// rejected text while the fields still show the previous number.
#include <string>
#include <string_view>

#include "conversion/base_conversions.h"
#include "conversion/base_entry.h"
#include "conversion/conversion.h"
#include "conversion/raise_sites.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

// The range rule of the base's entry, raised from `site`.
void RaiseUnlessInRange(EntryMode mode, std::string_view digits, int site) {
  const ErrorCode error = EntryRangeError(BaseEntryFor(mode), digits);
  if (error != 0) Raise(error, site);
}

}  // namespace

void Conversion::ConvertFromDecimal(const std::string& text) {
  state_.decimal_text = text;
  state_.work_value = ReadNumber(text);  // "-" alone reads as 0
  RaiseUnlessInRange(EntryMode::kDecimal, text, kSiteConvertFromDecimal);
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

// The digits come grouped by four with a blank after each group.
void Conversion::ConvertFromBinary(const std::string& grouped) {
  state_.binary_text = grouped;
  std::string digits = grouped;
  std::erase(digits, ' ');
  RaiseUnlessInRange(EntryMode::kBinary, digits, kSiteConvertFromBinary);
  HexFromBinary(state_);
  ValueFromHex(state_);
  OctalFromDecimal(state_);
  BinaryFromHex(state_);
  ShowConversion();
}

// The octal text keeps its typed form.
void Conversion::ConvertFromOctal(const std::string& text) {
  state_.octal_text = text;
  RaiseUnlessInRange(EntryMode::kOctal, text, kSiteConvertFromOctal);
  ValueFromOctal(state_);
  HexFromValue(state_);
  BinaryFromHex(state_);
  ShowConversion();
}

}  // namespace tallywick
