/*
 * Draws key legends and registers the cells they cover as zones for their keys.
 */
#include "screen_common/key_legend.h"

#include <algorithm>

#include "screen_common/reverse_text.h"

namespace tallywick {

void WriteKeyLegends(Console& console, std::span<const KeyLegend> legends) {
  for (const KeyLegend& legend : legends) {
    console.MoveCursor(legend.row, legend.column, 0);
    WriteReverse(console, legend.cap);
    console.WriteText(legend.text);
    // The last column is inclusive: 2 cap and 5 text characters from column 10 end at 16.
    const int last = legend.column + static_cast<int>(legend.cap.size() + legend.text.size()) - 1;
    console.MarkZone(legend.row, legend.column, std::min(last, kColumns), legend.key, legend.zones);
  }
}

}  // namespace tallywick
