// The program in a tmux pane, brought to the place a test needs, pasted
// into, and asked one more key whose answer shows on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/faults/key_oracle.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

// The pane's command: the program on xterm-256color, with the Esc timeout
// in milliseconds (0: the default).
std::string TallywickInPane(int esc_delay = 0);

// Waits for the title page, presses a key and waits for the calculator page;
// for the conversion screen then F10 and its menu.
bool ReachPlace(TmuxSession& session, Place place);

// Writes `bytes` to the program as a terminal's paste does, byte for byte.
void PasteInto(const TmuxSession& session, std::string_view bytes);

// A key sequence that changes the screen at `place` (7 pushed on the
// calculator; 7 converted on the conversion screen), and whether a screen
// shows its answer.
std::vector<std::string> ProbeKeys(Place place);
bool ShowsProbeAnswer(const Lines& screen, Place place);


}  // namespace tallywick::testing
