// Whether the terminal the program runs in repeats any character with REP
// (CSI n b), line-drawing characters included.  The description's rep says
// only that the sequence exists; terminals that take it differ: xterm
// repeats every character, tmux only ASCII, GNU screen none.  So REP goes
// only to a terminal that says it is xterm, and to no other.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace tallywick {

// `variable` reads the environment (getenv's answer: nullptr when unset).
using EnvironmentReader = std::function<const char*(const char*)>;

// xterm: TERM of the xterm family and XTERM_VERSION set (by xterm, for the
// programs it runs), with no sign of another terminal started under it
// (tmux, screen, a VTE terminal, konsole, kitty and the like set variables of
// their own, and pass XTERM_VERSION on).
// A variable set to "" counts as unset.
bool RepeatsEveryCharacter(std::string_view term, const EnvironmentReader& variable);

// Every variable RepeatsEveryCharacter reads, XTERM_VERSION first: what a
// benchmark clears to stand for a bare terminal.
std::span<const char* const> TerminalIdentityVariables();

}  // namespace tallywick
