// The key legends of the calculator page, one row per key cap.
#pragma once

#include <span>

#include "screen_common/key_legend.h"

namespace tallywick {

// The operation keys that never change, F9 and F10.
std::span<const KeyLegend> FixedLegend();
// F1 to F4 with their Shift, Alt and Ctrl forms, rows 15 to 19.
std::span<const KeyLegend> MathLegend();
// F5 to F8, Shift-F5 and Shift-F6, over the math legend on rows 15 and 17.
std::span<const KeyLegend> LogicLegend();

}  // namespace tallywick
