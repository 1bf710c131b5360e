/*
 * Decides from TERM and the environment alone whether REP may be sent; one table feeds both the
 * test and the list callers get.
 */
#include "terminal/repeat_support.h"

#include <iterator>

namespace tallywick {

namespace {

// XTERM_VERSION, then what other terminals (and the multiplexers) set for
// the programs they run.
constexpr const char* kIdentityVariables[] = {
    "XTERM_VERSION", "TMUX",         "STY",                 "VTE_VERSION", "KONSOLE_VERSION", "KITTY_WINDOW_ID",
    "TERM_PROGRAM",  "ALACRITTY_WINDOW_ID", "WT_SESSION",  "MLTERM",      "TERMINOLOGY",
};

}  // namespace

bool RepeatsEveryCharacter(std::string_view term, const EnvironmentReader& variable) {
  const auto set = [&](const char* name) {
    const char* value = variable(name);
    return value != nullptr && *value != '\0';
  };
  // Entry 0 must be set and the later ones unset, so the table's order matters; a TERM of
  // "xterm-256color" passes the prefix test.
  if (!term.starts_with("xterm") || !set(kIdentityVariables[0])) return false;
  for (std::size_t i = 1; i < std::size(kIdentityVariables); ++i) {
    if (set(kIdentityVariables[i])) return false;
  }
  return true;
}

// The array has static storage, so the span stays valid.
std::span<const char* const> TerminalIdentityVariables() { return kIdentityVariables; }

}  // namespace tallywick
