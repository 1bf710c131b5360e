/*
 * Draws each legend's cap in reverse colours with its text straight after, leaving the normal
 * colours set for later writing.
 */
#include "console/key_legend.h"

namespace tallywick {

void WriteKeyLegends(Console& console, std::span<const KeyLegend> legends) {
  for (const KeyLegend& legend : legends) {
    console.MoveCursor(legend.row, legend.column, 0);
    console.SetColours(0, 7);
    console.WriteText(legend.cap);
    console.SetColours(7, 0);
    console.WriteText(legend.text);
  }
}

}  // namespace tallywick
