// The fixed key sequence that ends a soak: from the calculator screen with no
// entry, no memory prompt and the math legend, it sets every register, every
// memory, the four conversion texts (and the texts the complement saves) and
// the legend, and comes back to the calculator.  Played after the soak and
// alone on a fresh program, it must leave both screens alike.
#pragma once

#include <cstddef>
#include <vector>

#include "console/page.h"
#include "console/scripted_backend.h"
#include "tests/soak/soak_keys.h"

namespace tallywick::soak {

std::vector<Step> FinalSequence();

// Types the sequence one key per wait and keeps the page shown on each screen
// at its end: the conversion screen just before the last F10, the calculator
// once the sequence is used up.
class FinalPlayer {
 public:
  FinalPlayer();

  // At a wait: types the next key; false once the sequence is used up (the
  // calculator page is then kept).
  bool Step(ScriptedBackend& backend);

  const Page& CalculatorShown() const { return calculator_shown_; }
  const Page& ConversionShown() const { return conversion_shown_; }

 private:
  std::vector<soak::Step> steps_;
  std::size_t next_ = 0;
  Page calculator_shown_{};
  Page conversion_shown_{};
};

}  // namespace tallywick::soak
