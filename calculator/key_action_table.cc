// The operation keys of the calculator, one row per key with its action.
#include <algorithm>
#include <array>

#include "calculator/key_action.h"

namespace tallywick {
namespace {

// The array's size is deduced from its rows, so a new key needs only a new row. Lookup stops at
// the first match, so a second row for the same key would have no effect there.
const std::array kKeyActions = {
    // one-character keys
    KeyActionRow{CharacterKey(keychar::kEnter), KeyAction::kEnter},
    KeyActionRow{CharacterKey('+'), KeyAction::kAdd},
    KeyActionRow{CharacterKey('-'), KeyAction::kSubtract},
    KeyActionRow{CharacterKey('/'), KeyAction::kDivide},
    KeyActionRow{CharacterKey('*'), KeyAction::kMultiply},
    KeyActionRow{CharacterKey(keychar::kBackspace), KeyAction::kClear},
    KeyActionRow{CharacterKey(keychar::kTab), KeyAction::kClearStack},
    KeyActionRow{ExtendedKey(scan::kShiftTab), KeyAction::kClearMemory},
    // function keys
    KeyActionRow{FKey(1), KeyAction::kStore},
    KeyActionRow{FKey(2), KeyAction::kRecall},
    KeyActionRow{FKey(3), KeyAction::kSquare},
    KeyActionRow{FKey(4), KeyAction::kChangeSign},
    KeyActionRow{FKey(5), KeyAction::kAnd},
    KeyActionRow{FKey(6), KeyAction::kOr},
    KeyActionRow{FKey(7), KeyAction::kXor},
    KeyActionRow{FKey(8), KeyAction::kNot},
    KeyActionRow{ShiftFKey(2), KeyAction::kRoll},
    KeyActionRow{ShiftFKey(3), KeyAction::kPower},
    KeyActionRow{ShiftFKey(4), KeyAction::kReciprocal},
    KeyActionRow{ShiftFKey(5), KeyAction::kImp},
    KeyActionRow{ShiftFKey(6), KeyAction::kEqu},
    KeyActionRow{CtrlFKey(3), KeyAction::kRoot},
    KeyActionRow{AltFKey(2), KeyAction::kSwap},
    KeyActionRow{AltFKey(3), KeyAction::kSquareRoot},
    KeyActionRow{AltFKey(4), KeyAction::kAbsoluteValue},
};

}  // namespace

// The span views the static array without copying it, so it stays valid for the rest of the run.
std::span<const KeyActionRow> KeyActionTable() { return kKeyActions; }

// TakeKey comes here after its own tests for digits, the point, Delete and Esc. A digit typed when
// the entry line already holds 16 characters also gets this far, finds no row and beeps.
KeyAction KeyActionOf(const KeyCode& key) {
  const auto row = std::find_if(kKeyActions.begin(), kKeyActions.end(),
                                [&key](const KeyActionRow& r) { return r.key == key; });
  // The end test must come before the row is read; kNone is what makes TakeKey beep, so no row may
  // carry it.
  return row != kKeyActions.end() ? row->action : KeyAction::kNone;
}

}  // namespace tallywick
