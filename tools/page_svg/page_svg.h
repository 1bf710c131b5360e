// A text page as an SVG picture: 80 x 25 cells of 10 x 20 units, each cell's
// background and its code page 437 character in the cell's VGA colours, in a
// monospace font.  The same page always gives the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "console/page.h"

namespace tallywick {

inline constexpr int kSvgCellWidth = 10;
inline constexpr int kSvgCellHeight = 20;

// `title` (may be empty) becomes the picture's <title>, its text alternative.
std::string PageSvg(const Page& page, std::string_view title);

}  // namespace tallywick
