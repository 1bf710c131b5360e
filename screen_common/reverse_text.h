// Text in reverse video (black on light grey), as the key caps, the menu
// prompt and the error messages stand; the normal colours are set again after.
#pragma once

#include <string_view>

#include "console/console.h"

namespace tallywick {

void WriteReverse(Console& console, std::string_view text);

}  // namespace tallywick
