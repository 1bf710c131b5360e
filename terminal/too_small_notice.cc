/*
 * Words the notice for a terminal that is too small and fills lines with as many whole words as
 * fit.
 */
#include "terminal/too_small_notice.h"

#include <sstream>

namespace tallywick {

namespace {

std::string Size(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

}  // namespace

std::string TooSmallNotice(int needed_columns, int needed_rows, int columns, int rows) {
  return "Tallywick needs a terminal of " + Size(needed_columns, needed_rows) + " or more; this one is " +
         Size(columns, rows) + ". Please make it larger.";
}

std::vector<std::string> WrapToWidth(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() <= limit) {
      line += ' ' + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // With a width of 4, "Tallywick" gives the lines "Tall" and "ywic"; the "k" left over starts
    // the next line, where a following word may still join it.
    for (; word.size() > limit; word.erase(0, limit)) lines.push_back(word.substr(0, limit));
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace tallywick
