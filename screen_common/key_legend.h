// KeyLegend: one key of a screen's legend.  Its cap stands in reverse video
// and what the key does follows in the normal colours; `key` is the key the
// cap stands for, so the legend tables also say where each key is shown.
// Each legend written is a zone for its key (console/zone_map.h): the cap and
// the text up to its last non-blank character.
#pragma once

#include <span>
#include <string>

#include "console/console.h"
#include "keys/key_code.h"

namespace tallywick {

struct KeyLegend {
  int row;
  int column;        // where the cap begins
  std::string cap;   // reverse video
  std::string text;  // normal colours, with the blanks up to the next cap
  KeyCode key;
  ZoneGroup zones = kAlwaysActive;  // when a click on it acts
};

// Writes each legend's cap and text from its place, leaving the normal colours set.
void WriteKeyLegends(Console& console, std::span<const KeyLegend> legends);

}  // namespace tallywick
