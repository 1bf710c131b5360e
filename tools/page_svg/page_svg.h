// A text page, or a piece of one, as an SVG picture: 80 x 25 cells of 10 x 20 units, each cell's
// background and its code page 437 character in the cell's VGA colours, in a
// monospace font.  The same page always gives the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "console/page.h"

namespace tallywick {

inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 20;

// A rectangle of cells: rows top to top + rows - 1, columns left to
// left + columns - 1, counted from 1.
struct PageRegion {
  int top = 1;
  int left = 1;
  int rows = kRows;
  int columns = kColumns;
};

// `title` (may be empty) becomes the picture's <title>, its text alternative.
std::string PageSvg(const Page& page, std::string_view title);

// Only the cells of `region`, in a picture of the region's size (the icon is
// a piece of the calculator).
std::string PageSvg(const Page& page, const PageRegion& region, std::string_view title);

}  // namespace tallywick
