/*
 * Splits texts into lines and reports, position by position, where two lists of lines differ; an
 * inserted line therefore makes the lines after it differ too, unless they happen to be equal.
 */
#include "tests/support/line_diff.h"

#include <algorithm>

namespace tallywick::testing {

Lines SplitLines(std::string_view text) {
  Lines lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string LineDifferences(const Lines& expected, const Lines& actual, std::string_view unit) {
  std::string report;
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    const std::string got = i < actual.size() ? actual[i] : "(none)";
    // The sizes are tested too, since a real line may itself read "(none)".
    if (i < expected.size() && i < actual.size() && want == got) continue;
    report += std::string(unit) + " " + std::to_string(i + 1) + "\n  expected: " + want + "\n  actual:   " + got + "\n";
  }
  return report;
}

}  // namespace tallywick::testing
