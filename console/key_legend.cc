#include "console/key_legend.h"

#include "console/reverse_text.h"

namespace tallywick {

void WriteKeyLegends(Console& console, std::span<const KeyLegend> legends) {
  for (const KeyLegend& legend : legends) {
    console.MoveCursor(legend.row, legend.column, 0);
    WriteReverse(console, legend.cap);
    console.WriteText(legend.text);
  }
}

}  // namespace tallywick
