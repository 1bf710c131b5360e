// Every clickable label of both screens, read from the screens' own legend
// tables, with the keys that bring a screen to where the label shows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "console/key_code.h"
#include "console/key_legend.h"

namespace tallywick::testing {

struct ZoneCase {
  std::string name;          // for the test's name
  std::vector<KeyCode> before;  // after the title page's key: to the label's screen
  KeyCode key;               // the key the label stands for
  int row;
  int first_column;          // the cap's first cell
  int last_column;           // the description's last non-blank cell
};

// The legends of the calculator (fixed, math, logic) and the conversion menu.
std::vector<ZoneCase> LegendZones();

// The memory boxes M1 to M6, each a zone for its digit, at a memory prompt.
std::vector<ZoneCase> MemoryBoxZones();

// One case per legend, named "<screen>_<row>_<column>".  (The conversion
// menu's are added in a file of their own: the two screens' frame headers
// cannot be included together.)
void AddLegendZones(std::vector<ZoneCase>& cases, const std::string& screen,
                    const std::vector<KeyCode>& before, std::span<const KeyLegend> legends);
void AddConversionMenuZones(std::vector<ZoneCase>& cases);

}  // namespace tallywick::testing
