// Every clickable label of both screens, read from the screens' own legend
// tables, with the keys that bring a screen to where the label shows.
#pragma once

#include <string>
#include <vector>

#include "console/backend.h"
#include "keys/key_code.h"
#include "console/page.h"

namespace tallywick::testing {

struct ZoneCase {
  std::string name;          // for the test's name
  std::vector<KeyCode> before;  // after the title page's key: to the label's screen
  KeyCode key;               // the key the label stands for
  int row;
  int first_column;          // the cap's first cell (a box's first)
  int last_column;           // the description's last non-blank cell (a box's last)
};

// The legends of the calculator (fixed, math, logic) and the conversion menu,
// one case per label, named "<screen>_<row>_<column>".
std::vector<ZoneCase> LegendZones();

// The memory boxes M1 to M6, each a zone for its digit over the whole box, at
// a memory prompt.
std::vector<ZoneCase> MemoryBoxZones();

// The program on the scripted back-end, run to the end of a script: the
// title page's key, each of `before` in a read of its own, then `last` in one
// read.  The page shown at the end and the beeps made.
struct Outcome {
  Page page;
  int beeps;
};
Outcome RunProgram(const std::vector<KeyCode>& before, const std::vector<InputEvent>& last);

// A page as a terminal shows it, row by row in UTF-8 without trailing blanks,
// drawn from `column_offset` and `row_offset` on.
std::vector<std::string> PageText(const Page& page, int row_offset = 0, int column_offset = 0);

}  // namespace tallywick::testing
