/*
 * Ends by setting the normal colours outright, whatever colours were set before the call.
 */
#include "screen_common/reverse_text.h"

namespace tallywick {

void WriteReverse(Console& console, std::string_view text) {
  console.SetColours(kReverseColours);
  console.WriteText(text);
  console.SetColours(kNormalColours);
}

}  // namespace tallywick
