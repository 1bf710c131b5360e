// What a run leaves the terminal in: its modes compared with those it was
// found in, and the screen state the bytes sent to it leave behind.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace tallywick::testing {

// The fields in which `after` differs from `before`, readable; "" when they
// are the same.
std::string ModesDifference(const termios& before, const termios& after);

// The state xterm-256color's sequences for the alternate screen (smcup,
// rmcup), the cursor (civis, cnorm) and mouse button reports leave a terminal
// in.
struct ScreenState {
  bool alternate_screen = false;
  bool cursor_shown = true;
  bool mouse_reports = false;
};
ScreenState StateAfter(std::string_view bytes, ScreenState start = {});

}  // namespace tallywick::testing
