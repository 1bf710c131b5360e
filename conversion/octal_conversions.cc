// OctalFromDecimal and ValueFromOctal: between the decimal value and OctalText.
#include <string>

#include "conversion/base_conversions.h"

namespace tallywick {

void OctalFromDecimal(ConversionState& state) {
  const Double k65536 = Double::FromInteger(65536);
  const Double k262144 = Double::FromInteger(262144);  // 8^6
  const Double k32768 = Double::FromInteger(32768);    // 8^5
  state.work_value = ReadNumber(state.decimal_text);
  if (state.work_value < k65536) {
    state.octal_text = ToOctalDigits(ToSingle(state.work_value));
    return;
  }
  // 65536 and up: the 262144s (0 to 3) and the 32768s (0 to 7) give the
  // leading digits, the rest the last five with their leading zeros.
  int high = 0;
  for (; state.work_value >= k262144; ++high) state.work_value = state.work_value - k262144;
  int middle = 0;
  for (; state.work_value >= k32768; ++middle) state.work_value = state.work_value - k32768;
  std::string rest = ToOctalDigits(ToSingle(state.work_value));
  rest.insert(0, 5 - rest.size(), '0');
  state.octal_text.clear();
  if (high != 0) state.octal_text += static_cast<char>('0' + high);
  if (high != 0 || middle != 0) state.octal_text += static_cast<char>('0' + middle);
  state.octal_text += rest;
}

void ValueFromOctal(ConversionState& state) {
  // At most 3777777 octal = 1048575: every product and sum is exact.
  std::int64_t sum = 0;
  std::int64_t weight = 1;
  for (auto digit = state.octal_text.rbegin(); digit != state.octal_text.rend(); ++digit) {
    sum += (*digit - '0') * weight;
    weight *= 8;
  }
  state.work_value = Double::FromInteger(sum);
  state.decimal_text = NumberText(state.work_value);
}

}  // namespace tallywick
