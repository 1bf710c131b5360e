// The pictures of the program in docs/pictures: for each, the start mode and
// the keys that lead to it.  `make pictures` renders them all; a test checks
// that the committed files are what the program shows now.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tallywick {

struct ReadmePicture {
  std::string_view file;      // in docs/pictures
  std::uint8_t equipment_byte;
  std::string_view keys;      // a key script (tests/support/key_script.h)
  std::string_view title;     // the picture's text alternative
};

inline constexpr std::array<ReadmePicture, 4> kReadmePictures = {{
    {"title.svg", 0x2D, "", "Tallywick: the title page"},
    {"calculator-math.svg", 0x2D, "<Enter> 2 <Enter> 1 0 <Shift-F3> 7 <F1> 4",
     "Tallywick: the calculator with the math keys, after 2 raised to the 10th and 7 stored in M4"},
    {"calculator-logic.svg", 0x2D, "<Enter> <F9> 2 5 5 <Enter> 6 0 <F5>",
     "Tallywick: the calculator with the logic keys, after 255 AND 60"},
    {"conversion.svg", 0x2D, "<Enter> <F10> 2 1 2 3 4 <Enter>",
     "Tallywick: the conversion screen after hexadecimal 1234 was converted"},
}};

}  // namespace tallywick
