// The opening screen: a double-lined box with the product title and two
// credit lines, six notice lines and a prompt on the bottom row.
#pragma once

#include "console/console.h"

namespace tallywick {

// Draws the title on page 0 and leaves page 0 active and visible, the colours
// normal and the cursor hidden.  Waiting for the key that dismisses it is the
// caller's work.
void TitleScreen(Console& console);

}  // namespace tallywick
