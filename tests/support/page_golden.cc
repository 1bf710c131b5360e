/*
 * Turns a page into text and builds two comparisons on it. SamePage decides by the cells and uses
 * the rendering only for its message. MatchesGoldenPage has only the rendered text to go by, so
 * colours that share a mark count as alike there.
 */
#include "tests/support/page_golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp437/code_page_437.h"
#include "tests/support/line_diff.h"
#include "tests/support/page_text.h"

namespace tallywick::testing {
namespace {

std::string ReadFile(std::ifstream& file) {
  std::ostringstream text;
  // An empty file sets the fail bit of `text`, but str() still gives "", which then differs from
  // any page.
  text << file.rdbuf();
  return text.str();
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
      return ::testing::AssertionFailure()
             << "row " << row << " column " << column << ": code " << int{a.code} << " attribute " << int{a.attribute}
             << ", expected code " << int{b.code} << " attribute " << int{b.attribute} << "\n"
             << LineDifferences(SplitLines(RenderPage(expected)), SplitLines(RenderPage(actual)));
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGoldenPage(const Page& page, const std::string& path) {
  const std::string rendered = RenderPage(page);
  // The unnamed stream closes at the end of this statement, so the text is on file before it is
  // opened for reading below. The variable counts as set even when its value is empty.
  if (std::getenv("TALLYWICK_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << rendered;
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "no golden page " << path;
  const std::string differences = LineDifferences(SplitLines(ReadFile(file)), SplitLines(rendered));
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the page differs from " << path << " (expected):\n" << differences;
}

}  // namespace tallywick::testing
