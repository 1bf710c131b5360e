/*
 * Spells a text out one character at a time, testing ASCII ranges that no locale changes.
 * Different texts can share a name: "(" and ")" both become x.
 */
#include "tests/support/case_name.h"

#include <algorithm>

namespace tallywick::testing {

std::string TextName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      name += c;
      continue;
    }
    switch (c) {
      case ' ': name += i == 0 || i + 1 == text.size() ? "blank" : "_"; break;
      case '+': name += "plus"; break;
      case '-': name += "minus"; break;
      case '*': name += "times"; break;
      case '/': name += "over"; break;
      case '.': name += "pt"; break;
      default: name += "x"; break;
    }
  }
  // The name is not empty here, so all_of cannot hold for want of characters. "-5" has become
  // minus5 and stays so.
  if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) name = "number" + name;
  return name;
}

}  // namespace tallywick::testing
