// How a cell's colour attribute looks on a terminal.  The screens use three
// combinations; each becomes real colours where the terminal has them, and
// reverse or bold where it has none.
#pragma once

#include <cstdint>

namespace tallywick {

enum class Look {
  kNormal,   // light grey on black (7 on 0)
  kReverse,  // black on light grey (0 on 7)
  kBright,   // bright white on black (15 on 0)
};

// The look closest to an attribute: a light background is reverse, a bright
// foreground is bright, everything else normal.
Look LookOf(std::uint8_t attribute);

// What to send for a look on a terminal with `colours` colours (0: none).
// Colour numbers are the terminal's: 0 black, 7 white (light grey), 15 bright
// white.
struct LookStyle {
  bool coloured;
  short foreground;
  short background;
  bool bold;
  bool reverse;
};
LookStyle StyleFor(Look look, int colours);

}  // namespace tallywick
