// Display formats derived from a number's own text, so that a field is as wide
// as the number's digits need: every formatted number of both working screens
// goes through ChooseDisplayFormat.
#pragma once

#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace tallywick {

// The format for a number text: a NumberText with its sign position, a
// SignlessText, a typed entry line, or a text of the conversion screen.
//   " 1.234568E+07" -> "#.#######^^^^"   "1234" -> "#####,."
//   ".05" -> "#.##"                      "123456.789" -> "########,.###"
std::string ChooseDisplayFormat(std::string_view text);

// NumberText of the double without its sign position: -42 gives "42".
std::string SignlessText(Double value);

}  // namespace tallywick
