// Copying text to the clipboard of the terminal the program runs in, with the
// clipboard control sequence (OSC 52) that xterm introduced: ESC ] 52 ; c ;
// the text in base64, BEL.  A terminal that does not take it ignores it.
#pragma once

#include <string>
#include <string_view>

namespace tallywick {

// The bytes that put `text` (UTF-8) into the terminal's clipboard ("c", the
// one the desktop pastes from).
std::string ClipboardCopySequence(std::string_view text);

}  // namespace tallywick
