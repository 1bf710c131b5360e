#include "screen_common/display_format.h"

#include <algorithm>
#include <cctype>

namespace tallywick {
namespace {

// The positions before the point: the digits, one "," per group of three
// beyond the first, and room for the sign.
int PositionsBeforePoint(int characters, int threshold) {
  return characters < threshold ? characters / 4 + characters : (characters - 1) / 3 + characters;
}

}  // namespace

std::string ChooseDisplayFormat(std::string_view text) {
  const int length = static_cast<int>(text.size());
  const std::size_t point_index = text.find('.');
  const int point = point_index == std::string_view::npos ? 0 : static_cast<int>(point_index) + 1;
  const int after_point = length - point;

  // Exponent form: one digit before the point, the rest after it.
  // " 1.234568E+07": the digits 1234568 and the point stand between the first
  // digit and the letter, so 7 places after the point.
  std::size_t letter = text.find('D');
  if (letter == std::string_view::npos) letter = text.find('E');
  if (letter != std::string_view::npos) {
    const auto first_digit = std::find_if(text.begin(), text.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const int from = static_cast<int>(first_digit - text.begin());
    const int places = std::max(0, static_cast<int>(letter) - from - 1);
    return "#." + std::string(places, '#') + "^^^^";
  }
  if (point == 0) return std::string(PositionsBeforePoint(length, 5), '#') + ",.";
  if (point == 1) return "#." + std::string(after_point, '#');
  // "12.5": the positions before the point come from the characters before it.
  const int before = point < 6 ? point / 4 + point - 1 : (point - 1) / 3 + point - 1;
  return std::string(before, '#') + ",." + std::string(after_point, '#');
}

std::string SignlessText(Double value) { return NumberText(value).substr(1); }

}  // namespace tallywick
