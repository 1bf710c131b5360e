// How a code page 437 character is shown on a terminal: as its Unicode
// character where the locale is UTF-8, else through the terminal's
// line-drawing set or a plain ASCII stand-in.
#pragma once

#include <cstdint>

#include "cp437/code_page_437.h"

namespace tallywick {

// A character for a terminal whose locale is not UTF-8.
struct NarrowGlyph {
  enum class Kind {
    kLineDrawing,  // `value` names an entry of the terminal's line-drawing set ('q' is ─)
    kAscii,        // `value` is an ASCII character standing in for the glyph
    kNone,         // no stand-in: show the Unicode character if the locale has it
  };
  Kind kind;
  char value;
};

// Boxes keep their shape with single lines (double lines become single), ±
// and a few symbols come from the line-drawing set, and the arrows, √, ⁿ and ²
// become > < ^ > < V n 2.  Plain ASCII codes are themselves.
NarrowGlyph NarrowGlyphFor(std::uint8_t code);

// The ASCII character drawn for entry `vt100_name` of the line-drawing set
// on a terminal that lacks it ('q' ─ is '-', 'x' │ is '|', corners and tees
// '+'), as ncurses has always drawn them.
char LineDrawingStandIn(char vt100_name);

}  // namespace tallywick
