#include "shell/silent_backend.h"

#include "console/program_end.h"

namespace tallywick {

std::optional<InputEvent> SilentBackend::NextEvent() {
  if (error_shown_()) throw ProgramEnd{kErrorShown};
  while (next_ < steps_.size()) {
    SilentStep& step = steps_[next_++];
    current_word_ = step.word;
    if (!step.action) return std::move(step.key);
    step.action();  // an error it raises goes to the error trap like any other
  }
  return std::nullopt;
}

// Reached only when no key is left: a program that would wait now has taken
// the whole line.
void SilentBackend::WaitForInput(const Page&) {
  throw ProgramEnd{error_shown_() ? kErrorShown : kKeysUsedUp};
}

void SilentBackend::Beep() { throw ProgramEnd{kKeyRefused}; }

}  // namespace tallywick
