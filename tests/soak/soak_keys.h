// Key words of the soak: one step of a script and the screens it can show.
#pragma once

#include "keys/key_code.h"
#include "console/page.h"

namespace tallywick::soak {

inline KeyCode Key(char c) { return CharacterKey(c); }
inline KeyCode F(int n) { return ExtendedKey(static_cast<std::uint8_t>(scan::kF1 + n - 1)); }
inline KeyCode ShiftF(int n) { return ExtendedKey(static_cast<std::uint8_t>(scan::kShiftF1 + n - 1)); }
inline KeyCode CtrlF(int n) { return ExtendedKey(static_cast<std::uint8_t>(scan::kCtrlF1 + n - 1)); }
inline KeyCode AltF(int n) { return ExtendedKey(static_cast<std::uint8_t>(scan::kAltF1 + n - 1)); }
inline const KeyCode kEnter = CharacterKey(keychar::kEnter);
inline const KeyCode kBackspace = CharacterKey(keychar::kBackspace);
inline const KeyCode kTab = CharacterKey(keychar::kTab);
inline const KeyCode kShiftTab = ExtendedKey(scan::kShiftTab);
inline const KeyCode kDelete = ExtendedKey(scan::kDelete);

// What the key is meant to do; the driver checks it at the next wait.
enum class Expect {
  kNothing,  // any outcome but the end of the program
  kSwitch,   // the other screen is shown
  kError,    // a message the key raised is shown (none was shown before it)
};

struct Step {
  KeyCode key;
  bool press_now = false;  // released as a keyboard interrupt would deliver it
  Expect expect = Expect::kNothing;
};

enum class Screen { kOther, kCalculator, kConversion };

// Row 1 of both working pages names the screen: "Calculator Program" and
// "Conversion Program" from column 30, told apart by column 31.
inline Screen ScreenShown(const Page& page) {
  switch (page[CellIndex(1, 31)].code) {
    case 'a': return Screen::kCalculator;
    case 'o': return Screen::kConversion;
    default: return Screen::kOther;
  }
}

}  // namespace tallywick::soak
