// ToggleComplement (menu item 5): shows the 16-bit two's complement of the
// number, and on the next use puts the texts before it back.
#include "conversion/base_conversions.h"
#include "conversion/conversion.h"
#include "conversion/raise_sites.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

// "15" gives "-15" and " 255" gives "- 255": a minus sign in front of the
// typed or computed text.  A text that already begins with "-" while its
// value is not negative is a zero ("-", "-0", "- 0" left by an earlier
// complement or entry); it stays as it is, so that toggling and abandoned
// entries cannot grow it into "--0", "---0", ...
std::string NegatedDecimalText(const std::string& text) {
  if (!text.empty() && text[0] == '-') return text;
  return "-" + text;
}

}  // namespace

void Conversion::ToggleComplement() {
  if (state_.binary_text.empty()) return;  // a binary entry was abandoned
  if (state_.complement_shown) {
    state_.complement_shown = false;
    const SavedTexts& saved = state_.saved_texts;
    state_.hex_text = saved.hex_text;
    state_.binary_text = saved.binary_text;
    state_.decimal_text = saved.decimal_text;
    state_.octal_text = saved.octal_text;
    ShowConversion();
    return;
  }
  const Double value = ReadNumber(state_.decimal_text);
  if (value < Double::FromInteger(-32768) || value > Double::FromInteger(32767)) {
    Raise(kOutsideComplementRange, kSiteToggleComplement);
  }
  state_.complement_shown = true;
  state_.saved_texts = {state_.hex_text, state_.binary_text, state_.decimal_text, state_.octal_text};

  // Invert the 16 bits and add 1: -n, except that -32768 stays -32768.
  const auto pattern = static_cast<std::uint16_t>(~static_cast<std::uint16_t>(ToInt16(value)) + 1u);
  const auto complement = static_cast<std::int16_t>(pattern);
  state_.work_value = ToDouble(complement);
  state_.decimal_text = value >= Double() ? NegatedDecimalText(state_.decimal_text)
                                          : NumberText(complement);
  HexFromValue(state_);
  BinaryFromHex(state_);
  OctalFromDecimal(state_);
  ShowConversion();
}

}  // namespace tallywick
