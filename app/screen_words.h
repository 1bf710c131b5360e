// The screen on show in words, for a screen reader: one part for each thing a
// key can change (which screen is shown, the X field or the number being
// typed, a prompt, an error message, the conversion's results, a memory),
// each said from the screens' own state and fields, values in their plain
// form.  The web page says the parts a key changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "console/console.h"

namespace tallywick {

struct SpokenPart {
  std::string_view name;  // which part: "screen", "x", "m3", ...
  std::string words;      // empty: nothing to say
  bool said_first = true;  // said when it first appears, not only when it changes
};

// The parts of the screen shown now.
std::vector<SpokenPart> ScreenWords(const Program& program, const Console& console);

// What a key changed: each part whose words differ from the ones said last
// for that part, in the order of ScreenWords, joined by ". ".  A part seen
// for the first time is said unless it is a memory (six zeros when the
// calculator first shows).
class SpokenScreen {
 public:
  SpokenScreen(const Program& program, const Console& console) : program_(program), console_(console) {}
  std::string Changes();

 private:
  const Program& program_;
  const Console& console_;
  std::vector<SpokenPart> said_;
};

}  // namespace tallywick
