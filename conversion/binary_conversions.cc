// BinaryFromHex and HexFromBinary: one group of four binary digits, each
// followed by a blank, per hexadecimal digit.
#include <string>

#include "conversion/base_conversions.h"
#include "conversion/conversion_tables.h"

namespace tallywick {
namespace {

constexpr std::size_t kGroupLength = 5;  // four digits and a blank

int NibbleIndex(std::string_view group) {
  for (int index = 0; index < 16; ++index) {
    if (NibbleText[index] == group) return index;
  }
  return 0;  // not reached: the groups hold only "0" and "1" and end in a blank
}

}  // namespace

void BinaryFromHex(ConversionState& state) {
  state.binary_text.clear();
  for (const char digit : state.hex_text) {
    state.binary_text += NibbleText[HexDigitIndex(digit)];
  }
}

void HexFromBinary(ConversionState& state) {
  // Group by group from the right, each digit put in front: leading "0000 "
  // groups stay as leading zeros.
  const std::string_view binary = state.binary_text;
  state.hex_text.clear();
  for (std::size_t end = binary.size(); end >= kGroupLength; end -= kGroupLength) {
    const int index = NibbleIndex(binary.substr(end - kGroupLength, kGroupLength));
    state.hex_text.insert(0, HexDigit[index]);
  }
}

}  // namespace tallywick
