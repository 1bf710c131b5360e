// The entry step: waits for one key and handles it.  Digits and the point
// extend the entry line, Delete shortens it, an operation key becomes its
// KeyAction by the table of operation keys, Esc ends the program; every other
// key beeps and the step waits on.  While it waits, and only then, the F9 and F10 traps are on.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "screen_common/escape_end.h"
#include "screen_common/trap_keys.h"

namespace tallywick {
namespace {

constexpr std::size_t kEntryLineLimit = 16;

}  // namespace

void Calculator::EntryStep() {
  console_.EnableKeyTrap(kSwitchScreenKey);
  console_.EnableKeyTrap(kToggleLegendKey);
  for (;;) {
    const KeyCode key = console_.WaitForKey();
    BlankCalcError();  // any key blanks a message, even one then refused
    if (TakeKey(key)) break;
  }
  console_.DisableKeyTrap(kSwitchScreenKey);
  console_.DisableKeyTrap(kToggleLegendKey);
}

// One key; false when the step goes on waiting.
bool Calculator::TakeKey(const KeyCode& key) {
  if (key == CharacterKey(keychar::kCtrlC)) return false;  // ignored, no beep
  if (!IsExtendedKey(key) && TakeEntryCharacter(key[0])) return true;
  if (key == ExtendedKey(scan::kDelete)) return TakeDelete();
  if (key == CharacterKey(keychar::kEscape)) EndFromEscape(console_);
  const KeyAction action = KeyActionOf(key);
  if (action == KeyAction::kNone) {
    console_.Beep();
    return false;
  }
  CloseEntry(action);
  return true;
}

// A digit, or the point once, while the line has room; false for every other key.
bool Calculator::TakeEntryCharacter(char key) {
  std::string& entry = state_.entry_line;
  if (entry.size() >= kEntryLineLimit) return false;
  const bool takes = (key >= '0' && key <= '9') || (key == '.' && entry.find('.') == std::string::npos);
  if (takes) entry += key;
  return takes;
}

// Delete removes the last character, but never the only one: a lone
// character stays and the step returns without a beep.
bool Calculator::TakeDelete() {
  std::string& entry = state_.entry_line;
  if (entry.empty()) {
    console_.Beep();
    return false;
  }
  if (entry.size() > 1) {
    entry.pop_back();
    state_.blank_x_pending = true;
  }
  return true;
}

void Calculator::CloseEntry(KeyAction action) {
  state_.key_action = action;
  state_.calc_entry_open = false;
}


}  // namespace tallywick
