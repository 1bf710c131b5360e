// The whole program on the scripted back-end as a user drives it: the title
// dismissed, then the keys of a key script, each its own read.  The run stops
// when the keys are used up; the screens' state can then be read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "numtext/numtext.h"

namespace tallywick {

class ScriptedScreens {
 public:
  explicit ScriptedScreens(std::string_view script);

  int Status() const { return status_; }
  int Beeps() const { return backend_.Beeps(); }
  Program& ProgramOf() { return program_; }
  // The text of `row` from `first` to `last` on the visible page, blanks at
  // either end left out.
  std::string ShownText(int row, int first, int last) const;

 private:
  ScriptedBackend backend_;
  Console console_{backend_};
  Program program_{console_, ProgramOptions{}};
  int status_ = 0;
};

// The rows of a table of cases that a keyboard can type: those with keys.
template <typename Case, std::size_t N>
std::vector<Case> KeyedCases(const Case (&cases)[N]) {
  std::vector<Case> keyed;
  for (const Case& c : cases) {
    if (!c.keys.empty()) keyed.push_back(c);
  }
  return keyed;
}

// The number text without the blank of the sign position: " 16" is "16".
std::string PlainText(Double value);

}  // namespace tallywick
