// ReadEntryKey: one key for the menu or an entry, with F10 live while it waits.
#include <string_view>

#include "console/display_pages.h"
#include "console/key_code.h"
#include "conversion/conversion.h"

namespace tallywick {
namespace {

constexpr int kF10 = 10;

// The characters each ConvEntryMode takes; "-" only as the first character
// of a decimal entry.
bool Accepted(EntryMode mode, std::string_view text, char c) {
  const auto between = [c](char low, char high) { return c >= low && c <= high; };
  switch (mode) {
    case EntryMode::kDecimal: return between('0', '9') || (c == '-' && text.empty());
    case EntryMode::kHex: return between('0', '9') || between('A', 'F') || between('a', 'f');
    case EntryMode::kBinary: return between('0', '1');
    case EntryMode::kOctal: return between('0', '7');
    case EntryMode::kMenuChoice: return between('1', '5');
  }
  return false;
}

}  // namespace

// Returns after an accepted character, Enter or Backspace.  Esc ends the
// program; F10 runs the switch, which does not come back.
void Conversion::ReadEntryKey() {
  console_.EnableKeyTrap(kF10);
  for (;;) {
    const KeyCode key = console_.WaitForKey();
    if (IsExtendedKey(key)) continue;  // dropped without a sound
    entry_.key = key[0];
    BlankConvError();
    if (entry_.key == keychar::kCtrlC) continue;
    if (HandleControlKey(entry_.key)) break;
    if (Accepted(entry_.mode, entry_.text, entry_.key)) {
      entry_.text += entry_.key;
      break;
    }
    console_.Beep();
  }
  console_.DisableKeyTrap(kF10);
}

// Esc, Enter and Backspace; false for every other key.
bool Conversion::HandleControlKey(char key) {
  switch (key) {
    case keychar::kEscape:
      console_.SetPages(TitlePage, TitlePage);
      console_.ClearPage();
      console_.EndProgram();
    case keychar::kEnter:
      entry_.open = false;
      return true;
    case keychar::kBackspace:
      if (!entry_.text.empty()) {
        entry_.text.pop_back();
        EraseEcho();
      }
      return true;
    default:
      return false;
  }
}

// After Backspace: the formatted echoes are blanked whole (the next echo
// rewrites them); the others lose the character left of the cursor.
void Conversion::EraseEcho() {
  if (entry_.mode == EntryMode::kDecimal || entry_.mode == EntryMode::kOctal) {
    BlankAt(10, 56, 15);
    return;
  }
  const int row = console_.CursorRow();
  const int column = console_.CursorColumn() - 1;
  console_.MoveCursor(row, column);
  console_.WriteSpaces(1);
  console_.MoveCursor(row, column);
}

}  // namespace tallywick
