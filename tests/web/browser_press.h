// The table files of the browser tests, read for the tests on the scripted
// back-end: key presses written as "Shift+F1", "Alt+a", "Space", "Keypad7".
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "web/browser_keys.h"

namespace tallywick {

struct WrittenPress {
  std::string key;  // the browser's key value
  bool shift = false, ctrl = false, alt = false, meta = false;
  BrowserKey View() const { return {key, shift, ctrl, alt, meta}; }
};

// "Space" is the space bar and "Keypad7" the keypad's 7, whose key value is
// the main keyboard's.
WrittenPress ReadPress(std::string_view written);

// "Click:19,15": a left-button press on row 19, column 15; nothing for a key.
std::optional<std::pair<int, int>> ReadClick(std::string_view written);

// The lines of a table file that are not blank or comments, split at blanks.
std::vector<std::vector<std::string>> ReadTableRows(const std::string& path);

}  // namespace tallywick
