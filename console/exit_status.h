// The exit statuses of the program, for every layer that ends it.
#pragma once

namespace tallywick {

inline constexpr int kExitNormal = 0;          // Esc; in the shell modes, every line answered
inline constexpr int kExitFatalError = 1;      // an error without a message of its own; in the shell modes, a shown message
inline constexpr int kExitUsage = 2;           // a bad option, word or value, or no terminal
inline constexpr int kExitTerminalClosed = 3;  // the terminal went away under the program

}  // namespace tallywick
