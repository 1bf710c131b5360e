// The entry step: waits for one key and handles it.  Digits and the point
// extend the entry line, Delete shortens it, an operation key becomes a
// KeyAction, Esc ends the program; every other key beeps and the step waits
// on.  While it waits, and only then, the F9 and F10 traps are on.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "console/display_pages.h"

namespace tallywick {
namespace {

constexpr std::size_t kEntryLineLimit = 16;

}  // namespace

void Calculator::EntryStep() {
  console_.EnableKeyTrap(10);
  console_.EnableKeyTrap(9);
  for (;;) {
    const KeyCode key = console_.WaitForKey();
    if (calc_error_shown) {  // any key blanks the message, even one then refused
      calc_error_shown = false;
      console_.MoveCursor(kCalcErrorRow, kCalcErrorColumn, 0);
      console_.WriteSpaces(kFieldWidth);
    }
    const bool taken = IsExtendedKey(key) ? TakeExtendedKey(ScanCodeOf(key)) : TakeCharacterKey(key[0]);
    if (taken) break;
  }
  console_.DisableKeyTrap(10);
  console_.DisableKeyTrap(9);
}

// A one-character key; false when the step goes on waiting.
bool Calculator::TakeCharacterKey(char key) {
  std::string& entry = state_.entry_line;
  if (key == keychar::kCtrlC) return false;  // ignored, no beep
  if (entry.size() < kEntryLineLimit) {
    if (key >= '0' && key <= '9') {
      entry += key;
      return true;
    }
    if (key == '.' && entry.find('.') == std::string::npos) {
      entry += key;
      return true;
    }
  }
  switch (key) {
    case keychar::kEnter: CloseEntry(1); return true;
    case '+': CloseEntry(2); return true;
    case '-': CloseEntry(3); return true;
    case '/': CloseEntry(4); return true;
    case '*': CloseEntry(5); return true;
    case keychar::kBackspace: CloseEntry(6); return true;
    case keychar::kTab: CloseEntry(7); return true;
    case keychar::kEscape: EndFromEscape();
    default: console_.Beep(); return false;
  }
}

// A key given as its scan code; false when the step goes on waiting.
bool Calculator::TakeExtendedKey(int s) {
  if (s >= scan::kF1 && s <= scan::kF1 + 7) {  // F1 to F8: 9 to 16
    CloseEntry(s - 50);
  } else if (s == scan::kCtrlF1 + 2) {  // Ctrl-F3
    CloseEntry(22);
  } else if (s >= scan::kShiftF1 + 1 && s <= scan::kShiftF1 + 5) {  // Shift-F2 to Shift-F6: 17 to 21
    CloseEntry(s - 68);
  } else if (s >= scan::kAltF1 + 1 && s <= scan::kAltF1 + 3) {  // Alt-F2 to Alt-F4: 23 to 25
    CloseEntry(s - 82);
  } else if (s == scan::kShiftTab) {
    CloseEntry(8);
  } else if (s == scan::kDelete) {
    return TakeDelete();
  } else {
    console_.Beep();
    return false;
  }
  return true;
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

void Calculator::CloseEntry(int key_action) {
  state_.key_action = key_action;
  state_.calc_entry_open = false;
}

void Calculator::EndFromEscape() {
  console_.SetPages(TitlePage, TitlePage);
  console_.ClearPage();
  console_.EndProgram();
}

}  // namespace tallywick
