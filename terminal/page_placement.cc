#include "terminal/page_placement.h"

#include <algorithm>

namespace tallywick {

namespace {

// The page row a terminal of 24 rows leaves out, and the one after it that
// takes its terminal row.
constexpr int kRowLeftOut = 24;

bool Row24IsBlank(const Page& page) {
  const auto row = page.begin() + CellIndex(kRowLeftOut, 1);
  return std::all_of(row, row + kColumns, [](Cell cell) { return cell == Cell{}; });
}

}  // namespace

bool PagePlacement::Shows(const Page& page) const {
  return !too_small_ && (!without_row_24_ || Row24IsBlank(page));
}

int PagePlacement::RowsNeededFor(const Page& page) { return Row24IsBlank(page) ? kLeastRows : kRows; }

PagePlacement::PagePlacement(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      too_small_(rows < kLeastRows || columns < kLeastColumns),
      without_row_24_(!too_small_ && rows < kRows),
      // Centred: half the spare rows and columns before the page, rounded down.
      row_offset_(too_small_ || without_row_24_ ? 0 : (rows - kRows) / 2),
      column_offset_(too_small_ ? 0 : (columns - kColumns) / 2) {}

std::optional<int> PagePlacement::TerminalRow(int page_row) const {
  if (!without_row_24_) return page_row + row_offset_;
  if (page_row == kRowLeftOut) return std::nullopt;
  return page_row < kRowLeftOut ? page_row : page_row - 1;
}

int PagePlacement::PageRow(int terminal_row) const {
  if (!without_row_24_) return terminal_row - row_offset_;
  return terminal_row < kRowLeftOut ? terminal_row : terminal_row + 1;
}

}  // namespace tallywick
