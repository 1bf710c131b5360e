// A mouse report as a back-end hands it to the console: which button, press
// or release, and the cell of the 80x25 page it was made on (row and column
// from 1; a report from the terminal's margin lies outside 1..25 and 1..80).
#pragma once

namespace tallywick {

enum class MouseButton {
  kLeft,
  kMiddle,
  kRight,
  kWheel,  // a notch of the wheel, either way
  kOther,  // motion, or a button beyond the first three
};

struct MouseEvent {
  MouseButton button = MouseButton::kLeft;
  bool press = true;  // false: the button came up
  int row = 0;
  int column = 0;
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

}  // namespace tallywick
