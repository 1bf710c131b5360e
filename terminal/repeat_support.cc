#include "terminal/repeat_support.h"

namespace tallywick {

namespace {

// What other terminals (and the multiplexers) set for the programs they run.
constexpr const char* kOtherTerminals[] = {
    "TMUX",          "STY",          "VTE_VERSION",     "KONSOLE_VERSION", "KITTY_WINDOW_ID",
    "TERM_PROGRAM",  "ALACRITTY_WINDOW_ID", "WT_SESSION", "MLTERM",        "TERMINOLOGY",
};

}  // namespace

bool RepeatsEveryCharacter(std::string_view term, const EnvironmentReader& variable) {
  if (!term.starts_with("xterm") || variable("XTERM_VERSION") == nullptr) return false;
  for (const char* other : kOtherTerminals) {
    if (variable(other) != nullptr) return false;
  }
  return true;
}

}  // namespace tallywick
