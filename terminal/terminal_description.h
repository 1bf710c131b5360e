// Choosing the terminal description (terminfo entry) the screen is drawn with,
// and reading from it the strings that give the terminal back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallywick {

// The descriptions to try, best first: TERM itself, then the closest entry
// that is commonly installed (xterm-256color for the xterm family and st,
// else a plain ANSI one), so the program still runs where TERM's entry is missing.
std::vector<std::string> DescriptionCandidates(std::string_view term);

// A terminfo string with its padding ("$<5>") taken out, for writing it
// directly to the terminal.
std::string WithoutPadding(std::string_view capability);

struct TerminalDescription {
  std::string name;  // the terminfo entry to draw with
  // The bytes that give the screen back: attributes off, cursor shown, and
  // the alternate screen left, or, where the entry has none, clear_at_end.
  std::string leave;
  // Where the entry has no alternate screen (no smcup and rmcup, as on the
  // Linux console and vt100): the screen cleared and the cursor at the top
  // left, so that the page is not left under the shell's prompt.  Empty
  // where there is one: leaving it shows what was there before.
  std::string clear_at_end;
  bool has_mouse = false;  // the entry lists a mouse report (kmous)
};

// Whether to ask a terminal of type `term` for mouse reports: the xterm
// family, tmux, screen, rxvt-unicode and st, and any other type whose entry
// lists kmous, except the Linux and Hurd consoles (whose kmous means a mouse
// daemon the program does not use).
bool WantsMouseReports(std::string_view term, bool has_kmous);

// The first candidate for `term` whose description exists and can place the
// cursor.  Throws TerminalError when there is none, or when TERM's own
// description exists but cannot place the cursor (such as "dumb").
TerminalDescription ChooseDescription(std::string_view term, int out_fd);

}  // namespace tallywick
