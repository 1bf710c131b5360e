/*
 * Reads the characters or the colour marks of part of one row, cell by cell through CellIndex, so
 * rows and columns count from 1.
 */
#include "tests/support/page_text.h"

namespace tallywick::testing {

std::string RowText(const Page& page, int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) text += static_cast<char>(page[CellIndex(row, column)].code);
  return text;
}

char AttributeMark(std::uint8_t attribute) {
  switch (attribute) {
    case kNormalAttribute: return '.';
    case kReverseAttribute: return 'R';
    case kBrightAttribute: return 'B';
    default: return '?';
  }
}

std::string CellColours(const Page& page, int row, int column, int count) {
  std::string marks;
  // The last column is column + count - 1: column 5 and count 3 read 5, 6 and 7. A count of 0
  // gives "".
  for (int c = column; c < column + count; ++c) marks += AttributeMark(page[CellIndex(row, c)].attribute);
  return marks;
}

}  // namespace tallywick::testing
