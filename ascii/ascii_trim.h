// A text without the filler characters around it: " 255 " is "255", and
// " Enter Decimal ...... " without blanks and dots is "Enter Decimal".
#pragma once

#include <string_view>

namespace tallywick {

inline std::string_view TrimmedOf(std::string_view text, std::string_view filler = " ") {
  const std::size_t first = text.find_first_not_of(filler);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(filler) - first + 1);
}

}  // namespace tallywick
