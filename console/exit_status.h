// The exit statuses of the program, for every layer that ends it.
#pragma once

namespace tallywick {

inline constexpr int kExitNormal = 0;          // Esc
inline constexpr int kExitFatalError = 1;      // an error without a message of its own
inline constexpr int kExitUsage = 2;           // a bad option, or no terminal
inline constexpr int kExitTerminalClosed = 3;  // the terminal went away under the program

}  // namespace tallywick
