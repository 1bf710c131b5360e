#include "screen_common/plain_text.h"

#include "ascii/ascii_case.h"

namespace tallywick {

std::string PlainNumber(Double value) {
  const std::string text = NumberText(value);  // " .5", "-12.25", " 1.8D+19"
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 0 && c == ' ') continue;  // the sign position of a positive number
    if (c == '.' && (plain.empty() || plain == "-")) plain += '0';  // ".5" is "0.5"
    plain += c == 'D' ? 'e' : c;
  }
  return plain;
}

std::string PlainField(std::string_view shown) {
  std::string plain;
  for (char c : shown) {
    if (c == ' ' || c == ',') continue;
    plain += AsciiUpper(c);  // hexadecimal digits in capitals
  }
  if (!plain.empty() && plain.back() == '.') plain.pop_back();  // "255." is 255
  return plain;
}

}  // namespace tallywick
