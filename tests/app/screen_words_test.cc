// The screen on show in words, for the web page's screen reader region: each
// screen named in both start modes, and after each run of keys the words of
// what those keys changed.  The program runs on the scripted back-end and
// goes on where it waited, as the page's program does after each key.
#include "app/screen_words.h"

#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "tests/support/key_script.h"
#include "tests/support/start_modes.h"

namespace tallywick::testing {
namespace {

class ScreenWordsTest : public ::testing::TestWithParam<StartMode> {
 protected:
  ScreenWordsTest() { backend_.Attach(&console_); }

  // Types `script` and runs the program until it waits again: from the start
  // the first time, then at `place`.
  void Run(std::string_view script, Place place = Place::kCalcKeyLoop) {
    for (const KeyCode& key : ParseKeyScript(script)) backend_.Type({key});
    EXPECT_EQ(started_ ? program_.Resume(place) : program_.Run(), kScriptUsedUp) << script;
    started_ = true;
  }

  ScriptedBackend backend_;
  Console console_{backend_};
  Program program_{console_, ProgramOptions{GetParam().equipment_byte}};
  bool started_ = false;
};

TEST_P(ScreenWordsTest, EachScreenIsNamedAsItIsShown) {
  struct Case {
    const char* keys;  // from the start, the title's key first
    const char* name;
  };
  const Case kCases[] = {{"", "Tallywick. Press any key to continue"},
                         {"x", "Calculator Program"},
                         {"x <F10>", "Conversion Program"},
                         {"x <F10> <F10>", "Calculator Program"}};
  for (const Case& c : kCases) {
    ScriptedBackend backend;
    Console console(backend);
    backend.Attach(&console);
    for (const KeyCode& key : ParseKeyScript(c.keys)) backend.Type({key});
    Program program(console, ProgramOptions{GetParam().equipment_byte});
    EXPECT_EQ(program.Run(), kScriptUsedUp);
    EXPECT_EQ(ScreenWords(program, console).front().words, c.name) << c.keys;
  }
}

// The calculator goes on with its entry where it waited; the conversion
// screen is left only at its menu, which starts afresh.
TEST_P(ScreenWordsTest, EachRunOfKeysSaysWhatItChanged) {
  const bool single_page = GetParam().equipment_byte == kSinglePageEquipmentByte;
  struct Step {
    const char* keys;
    Place place;  // where the program waited for them
    const char* words;
  };
  const Step kSteps[] = {
      // a memory is said when it changes, not when it first shows
      {"x 1 2", Place::kCalcKeyLoop, "Calculator Program. math keys. 12"},
      {"<Enter>", Place::kCalcKeyLoop, "X 12"},
      {"3 +", Place::kCalcKeyLoop, "X 15"},
      {"<F1>", Place::kCalcKeyLoop, "Store in memory 1 to 6"},
      {"3", Place::kCalcKeyLoop, "M3 15"},
      {"0 /", Place::kCalcKeyLoop, "X 0. Division by Zero"},
      {"<F9>", Place::kCalcKeyLoop, "logic keys"},
      // single-page mode draws the results at every switch, multi-page mode
      // not before the first conversion
      {"<F10>", Place::kCalcKeyLoop,
       single_page ? "Conversion Program. Enter Choice. Decimal: 0, Hexadecimal: 0, Binary: 0000, Octal: 0"
                   : "Conversion Program. Enter Choice"},
      {"3 1 0 1 <Enter>", Place::kConversionMenu, "Too Few Digits (Enter in groups of four)"},
      {"1 2 5 5 <Enter>", Place::kConversionMenu, "Decimal: 255, Hexadecimal: FF, Binary: 11111111, Octal: 377"},
      // single-page mode draws the calculator anew, its other legend and no message
      {"<F10>", Place::kConversionMenu, single_page ? "Calculator Program. math keys" : "Calculator Program. Division by Zero"},
  };
  SpokenScreen spoken(program_, console_);
  for (const Step& step : kSteps) {
    Run(step.keys, step.place);
    EXPECT_EQ(spoken.Changes(), step.words) << step.keys;
  }
  EXPECT_EQ(spoken.Changes(), "") << "nothing changed, nothing said";
}

INSTANTIATE_TEST_SUITE_P(StartModes, ScreenWordsTest, ::testing::ValuesIn(kStartModes), StartModeName);

}  // namespace
}  // namespace tallywick::testing
