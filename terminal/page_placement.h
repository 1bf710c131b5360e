// Where the visible page goes on a terminal of a given size: the one mapping
// between page rows and columns and the terminal's, used by the drawing and
// by mouse reports alike.
//
// A terminal of 80 x 25 or more shows the page in its middle (the margin
// blank).  One of exactly 24 rows shows it without page row 24, which no
// screen writes: page rows 1 to 23 on terminal rows 1 to 23 and page row 25
// on terminal row 24.  A smaller terminal shows no page.
#pragma once

#include <optional>

#include "console/page.h"

namespace tallywick {

// The fewest rows and columns a terminal needs to show the page.
inline constexpr int kLeastRows = 24;
inline constexpr int kLeastColumns = 80;

class PagePlacement {
 public:
  // For a terminal of `rows` by `columns` cells.
  PagePlacement(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // The terminal is too small to show the page.
  bool TooSmall() const { return too_small_; }
  // The page is shown without its row 24.
  bool WithoutRow24() const { return without_row_24_; }

  // Whether `page` can be shown: the terminal is large enough and, where
  // row 24 is left out, that row holds nothing but blanks in the normal
  // colours.
  bool Shows(const Page& page) const;
  // The rows a terminal needs for `page`: 24, or 25 where its row 24 holds
  // something.
  static int RowsNeededFor(const Page& page);

  // The terminal row (from 1) that shows page row `page_row` (from 1), or
  // nullopt for a row not shown.
  std::optional<int> TerminalRow(int page_row) const;
  // The terminal column (from 1) of page column `page_column`.
  int TerminalColumn(int page_column) const { return page_column + column_offset_; }

  // The page row and column of a terminal cell (from 1); a cell of the
  // margin gives a row or column outside the page.
  int PageRow(int terminal_row) const;
  int PageColumn(int terminal_column) const { return terminal_column - column_offset_; }

 private:
  int rows_;
  int columns_;
  bool too_small_;
  bool without_row_24_;
  int row_offset_;     // terminal rows before page row 1
  int column_offset_;  // terminal columns before page column 1
};

}  // namespace tallywick
