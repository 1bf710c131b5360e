// ReadEntryKey: one key for the menu or an entry, with F10 live while it waits.
#include <string_view>

#include "screen_common/escape_end.h"
#include "screen_common/trap_keys.h"
#include "keys/key_code.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"
#include "conversion/conversion_tables.h"

namespace tallywick {
namespace {

// The characters each ConvEntryMode takes: the menu the choices of its
// legend, an entry what its base's row allows.
bool Accepted(EntryMode mode, std::string_view text, char c) {
  if (mode == EntryMode::kMenuChoice) return IsMenuChoice(c);
  return EntryTakes(BaseEntryFor(mode), text, c);
}

}  // namespace

// Returns after an accepted character, Enter or Backspace.  Esc ends the
// program; F10 runs the switch, which does not come back.
void Conversion::ReadEntryKey() {
  console_.EnableKeyTrap(kSwitchScreenKey);
  for (;;) {
    const KeyCode key = console_.WaitForKey();
    if (IsExtendedKey(key)) continue;  // dropped without a sound
    entry_.conv_entry_key = key[0];
    BlankConvError();
    if (entry_.conv_entry_key == keychar::kCtrlC) continue;
    if (HandleControlKey(entry_.conv_entry_key)) break;
    if (Accepted(entry_.conv_entry_mode, entry_.conv_entry_text, entry_.conv_entry_key)) {
      entry_.conv_entry_text += entry_.conv_entry_key;
      break;
    }
    console_.Beep();
  }
  console_.DisableKeyTrap(kSwitchScreenKey);
}

// Esc, Enter and Backspace; false for every other key.
bool Conversion::HandleControlKey(char key) {
  switch (key) {
    case keychar::kEscape: EndFromEscape(console_);
    case keychar::kEnter:
      entry_.conv_entry_open = false;
      return true;
    case keychar::kBackspace:
      if (!entry_.conv_entry_text.empty()) {
        entry_.conv_entry_text.pop_back();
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
  if (entry_.conv_entry_mode != EntryMode::kMenuChoice && BaseEntryFor(entry_.conv_entry_mode).echo == EntryEcho::kNumber) {
    BlankAt(kEntryRow, kEchoColumn, kNumberEchoBlanks);
    return;
  }
  const int row = console_.CursorRow();
  const int column = console_.CursorColumn() - 1;
  console_.MoveCursor(row, column);
  console_.WriteSpaces(1);
  console_.MoveCursor(row, column);
}

}  // namespace tallywick
