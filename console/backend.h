// What the console needs from the machine under it: a way to show a page, to
// ring the bell, and to take keys one at a time.  Two back-ends exist: the
// terminal (console/terminal_backend.h) and a scripted one for tests
// (console/scripted_backend.h).
#pragma once

#include <optional>

#include "console/key_code.h"
#include "console/page.h"

namespace tallywick {

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;

  // Decodes the next key from what has arrived so far, without waiting.  One
  // key per call: whatever else arrived stays undecoded until the next call.
  virtual std::optional<KeyCode> NextKey() = 0;

  // Shows `visible` (only what changed since the last time) and then blocks
  // until something may have arrived: input, the end of a pending Esc timeout,
  // or a resize.  Returns without blocking when undecoded input is waiting.
  virtual void WaitForInput(const Page& visible) = 0;

  virtual void Beep() = 0;
  virtual void SetNumLock() = 0;
};

}  // namespace tallywick
