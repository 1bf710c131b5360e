/*
 * Turns a console page into text and compares it with a golden file kept on disk. The page is
 * rendered cell by cell, into characters as UTF-8 and one mark per attribute, and the comparison
 * walks the rendered text and the file side by side. In update mode the file is rewritten before
 * it is read, so the comparison then runs against the new text.
 */
#include "tests/conversion/page_golden.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tallywick {
namespace {

char AttributeMark(std::uint8_t attribute) {
  switch (attribute) {
    case kNormalAttribute: return '.';
    case kReverseAttribute: return 'R';
    case kBrightAttribute: return 'B';
    default: return '?';
  }
}

std::string GoldenPath(std::string_view name) {
  return std::string(TALLYWICK_CONVERSION_GOLDEN_DIR) + "/" + std::string(name);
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

::testing::AssertionResult MatchesGoldenPage(const Page& page, std::string_view name) {
  const std::string path = GoldenPath(name);
  const std::string rendered = RenderPage(page);
  // The temporary stream closes at the end of this statement, so its output is flushed before the
  // file is opened for reading.
  if (std::getenv("TALLYWICK_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << rendered;
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "no golden page " << path;
  std::istringstream lines(rendered);
  std::string expected, actual;
  int line = 0;
  auto failure = ::testing::AssertionFailure();
  bool differs = false;
  for (;;) {
    // Both lines are read before either result is tested, which keeps the two in step when one
    // text is shorter.
    const bool more_expected = static_cast<bool>(std::getline(file, expected));
    const bool more_actual = static_cast<bool>(std::getline(lines, actual));
    if (!more_expected && !more_actual) break;
    ++line;
    if (more_expected && more_actual && expected == actual) continue;
    differs = true;
    failure << "\nline " << line << "\n  golden: " << (more_expected ? expected : "(none)")
            << "\n  page:   " << (more_actual ? actual : "(none)");
  }
  return differs ? failure : ::testing::AssertionSuccess();
}

}  // namespace tallywick
