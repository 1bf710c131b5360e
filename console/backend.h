// What the console needs from the machine under it: a way to show a page, to
// ring the bell, and to take keys and mouse reports one at a time.  Two back-ends exist: the
// terminal (terminal/terminal_backend.h) and a scripted one for tests
// (console/scripted_backend.h).
#pragma once

#include <optional>
#include <variant>

#include "keys/key_code.h"
#include "keys/mouse_event.h"
#include "console/page.h"

namespace tallywick {

// One thing the user did: a key, or a mouse report in page coordinates.
using InputEvent = std::variant<KeyCode, MouseEvent>;

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Decodes the next key or mouse report from what has arrived so far,
  // without waiting.  One per call: whatever else arrived stays undecoded
  // until the next call.
  virtual std::optional<InputEvent> NextEvent() = 0;

  // Shows `visible` (only what changed since the last time) and then blocks
  // until something may have arrived: input, the end of a pending Esc timeout,
  // or a resize.  Returns without blocking when undecoded input is waiting.
  virtual void WaitForInput(const Page& visible) = 0;

  virtual void Beep() = 0;
  virtual void SetNumLock() = 0;
};

}  // namespace tallywick
