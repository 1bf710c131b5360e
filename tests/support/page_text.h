// Reading a page back in tests: the characters of a row, and one mark per
// cell for its colours.
#pragma once

#include <cstdint>
#include <string>

#include "console/page.h"

namespace tallywick::testing {

// The characters of row `row` from column `from` to column `to` (both from
// 1, both included), as code page 437 bytes.
std::string RowText(const Page& page, int row, int from = 1, int to = kColumns);

// `count` characters of row `row` from column `column`.
inline std::string CellText(const Page& page, int row, int column, int count) {
  return RowText(page, row, column, column + count - 1);
}

// '.' for 7 on 0, 'R' for 0 on 7, 'B' for 15 on 0, '?' for any other.
char AttributeMark(std::uint8_t attribute);

// One mark per cell, `count` cells of row `row` from column `column`.
std::string CellColours(const Page& page, int row, int column, int count);

}  // namespace tallywick::testing
