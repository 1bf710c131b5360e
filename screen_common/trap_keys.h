// The two function keys the screens trap, by their number as the console's
// traps take it (Fn is n): F10 switches between the working screens
// (SwitchScreenHandler), F9 swaps the calculator's two key legends
// (ToggleLegendHandler).  The legends draw their caps with FKey of these.
#pragma once

namespace tallywick {

inline constexpr int kSwitchScreenKey = 10;  // F10
inline constexpr int kToggleLegendKey = 9;   // F9

}  // namespace tallywick
