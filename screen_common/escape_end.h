// Esc on a working screen: the title's page becomes active and visible, is
// cleared, and the program ends.
#pragma once

#include "console/console.h"

namespace tallywick {

[[noreturn]] void EndFromEscape(Console& console);

}  // namespace tallywick
