// HexFromValue and ValueFromHex: between the working number and HexText.
#include <string>

#include "conversion/base_conversions.h"
#include "conversion/conversion_tables.h"

namespace tallywick {

int HexDigitIndex(char digit) {
  // "a" to "f" are taken as "A" to "F" by the conversions' own rule, a code
  // above 96 (the grave accent) loses 32, not by ASCII case folding
  // (ascii/ascii_case.h): the two agree on every digit a HexText can hold.
  const char upper = digit > '`' ? static_cast<char>(digit - 32) : digit;
  for (int index = 0; index < 16; ++index) {
    if (HexDigit[index][0] == upper) return index;
  }
  return 0;  // not reached: the texts hold only hexadecimal digits
}

void HexFromValue(ConversionState& state) {
  const Double k65536 = Double::FromInteger(65536);
  if (state.work_value < k65536) {
    state.hex_text = ToHexDigits(ToSingle(state.work_value));
    return;
  }
  // 65536 and up: the count of 65536s is the fifth digit, the rest the
  // other four, with their leading zeros ("10000" to "FFFFF").
  int count = 0;
  while (state.work_value >= k65536) {
    state.work_value = state.work_value - k65536;
    ++count;
  }
  std::string rest = ToHexDigits(ToSingle(state.work_value));
  rest.insert(0, 4 - rest.size(), '0');
  state.hex_text = std::string(HexDigit[count]) + rest;
}

void ValueFromHex(ConversionState& state) {
  // At most 15 * 16^4 + ... = 1048575: every product and sum is exact.
  std::int64_t sum = 0;
  std::int64_t weight = 1;
  for (auto digit = state.hex_text.rbegin(); digit != state.hex_text.rend(); ++digit) {
    sum += DigitValue[HexDigitIndex(*digit)] * weight;
    weight *= 16;
  }
  state.work_value = Double::FromInteger(sum);
  state.decimal_text = NumberText(state.work_value);
}

}  // namespace tallywick
