// The notice a terminal too small for the page shows instead: the size the
// program needs and the size the terminal has, in lines that fit its width.
#pragma once

#include <string>
#include <vector>

namespace tallywick {

// "Tallywick needs a terminal of 80 x 24 or more; this one is 60 x 20.
// Please make it larger."
std::string TooSmallNotice(int needed_columns, int needed_rows, int columns, int rows);

// `text` broken at blanks into lines of at most `width` characters (a word
// longer than that is cut).
std::vector<std::string> WrapToWidth(const std::string& text, int width);

}  // namespace tallywick
