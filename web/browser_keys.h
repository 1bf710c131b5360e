// Keys of a web browser as the PC KeyCodes a terminal gives for them.
//
// A browser reports a key press as its `key` value ("a", "A", "F1",
// "ArrowUp", "Enter") with the state of Shift, Ctrl and Alt.  The page types
// each press as the bytes xterm sends for it and decodes them with the
// terminal's own KeyDecoder, so a key means in the browser exactly what it
// means on a terminal: Alt-a is 0;30, Alt-Tab is Shift-Tab, an arrow with a
// modifier is the unknown key, a character beyond ASCII its code page 437 code.
// The keys the browser keeps for itself (zoom, moving between tabs, the
// developer tools, full screen) are no key of the program's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keys/key_code.h"

namespace tallywick {

struct BrowserKey {
  std::string_view key;  // the browser's key value
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;  // the system's key (Super, Command): never the program's
};

// The bytes xterm sends for the press; empty for a key no terminal sees (a
// modifier alone, a dead key, a key the system or the browser keeps, a key
// with Meta).
std::string XtermBytesFor(const BrowserKey& press);

// The KeyCode of the press; nothing for a key no terminal sees.
std::optional<KeyCode> KeyCodeFor(const BrowserKey& press);

}  // namespace tallywick
