// The pictures of the program in docs/pictures: for each, the start mode, the
// keys that lead to it and the piece of the page it shows.  `make pictures`
// renders them all; a test checks that the committed files are what the
// program shows now.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tools/page_svg/page_svg.h"

namespace tallywick {

struct ReadmePicture {
  std::string_view file;      // in docs/pictures
  std::uint8_t equipment_byte;
  std::string_view keys;      // a key script (tests/support/key_script.h)
  std::string_view title;     // the picture's text alternative
  PageRegion region = {};      // the whole page unless given
};

inline constexpr std::array<ReadmePicture, 5> kReadmePictures = {{
    {"title.svg", 0x2D, "", "Tallywick: the title page"},
    {"calculator-math.svg", 0x2D, "<Enter> 2 <Enter> 1 0 <Shift-F3> 7 <F1> 4",
     "Tallywick: the calculator with the math keys, after 2 raised to the 10th and 7 stored in M4"},
    {"calculator-logic.svg", 0x2D, "<Enter> <F9> 2 5 5 <Enter> 6 0 <F5>",
     "Tallywick: the calculator with the logic keys, after 255 AND 60"},
    {"conversion.svg", 0x2D, "<Enter> <F10> 2 1 2 3 4 <Enter>",
     "Tallywick: the conversion screen after hexadecimal 1234 was converted"},
    // The program's icon (the desktop entry's): the key caps F1, F3 and F4
    // of the math legend with STO, X² and ±; 6 rows of 12 cells are square.
    {"tallywick-icon.svg", 0x2D, "<Enter>", "Tallywick", PageRegion{14, 2, 6, 12}},
}};

}  // namespace tallywick
