#include "tests/support/page_golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/code_page_437.h"
#include "tests/support/page_text.h"

namespace tallywick::testing {
namespace {

// Line by line; `expected_name` and `actual_name` head each line that differs.
::testing::AssertionResult SameLines(std::istream& expected, std::istream& actual, std::string_view expected_name,
                                     std::string_view actual_name) {
  std::string expected_line, actual_line;
  int line = 0;
  auto failure = ::testing::AssertionFailure();
  bool differs = false;
  for (;;) {
    const bool more_expected = static_cast<bool>(std::getline(expected, expected_line));
    const bool more_actual = static_cast<bool>(std::getline(actual, actual_line));
    if (!more_expected && !more_actual) break;
    ++line;
    if (more_expected && more_actual && expected_line == actual_line) continue;
    differs = true;
    failure << "\nline " << line << "\n  " << expected_name << (more_expected ? expected_line : "(none)") << "\n  "
            << actual_name << (more_actual ? actual_line : "(none)");
  }
  return differs ? failure : ::testing::AssertionSuccess();
}

}  // namespace

std::string RenderPage(const Page& page) {
  std::string text = "text\n";
  std::string attributes = "attributes (. 7 on 0, R 0 on 7, B 15 on 0)\n";
  for (int row = 1; row <= kRows; ++row) {
    text += '|';
    attributes += '|';
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = page[CellIndex(row, column)];
      text += Cp437ToUtf8(cell.code);
      attributes += AttributeMark(cell.attribute);
    }
    text += "|\n";
    attributes += "|\n";
  }
  return text + attributes;
}

::testing::AssertionResult SamePage(const Page& actual, const Page& expected) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& a = actual[CellIndex(row, column)];
      const Cell& b = expected[CellIndex(row, column)];
      if (a == b) continue;
      // The first cell that differs, exactly: the rendering shows every
      // uncommon colour as '?'.
      std::istringstream expected_lines(RenderPage(expected)), actual_lines(RenderPage(actual));
      ::testing::AssertionResult lines = SameLines(expected_lines, actual_lines, "expected: ", "page:     ");
      return ::testing::AssertionFailure() << "row " << row << " column " << column << ": code "
                                           << int{a.code} << " attribute " << int{a.attribute} << ", expected code "
                                           << int{b.code} << " attribute " << int{b.attribute} << lines.message();
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGoldenPage(const Page& page, const std::string& path) {
  const std::string rendered = RenderPage(page);
  if (std::getenv("TALLYWICK_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << rendered;
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "no golden page " << path;
  std::istringstream lines(rendered);
  return SameLines(file, lines, "golden: ", "page:   ");
}

}  // namespace tallywick::testing
