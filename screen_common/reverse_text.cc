#include "screen_common/reverse_text.h"

namespace tallywick {

void WriteReverse(Console& console, std::string_view text) {
  console.SetColours(0, 7);
  console.WriteText(text);
  console.SetColours(7, 0);
}

}  // namespace tallywick
