// Every clickable label on the scripted back-end: a left-button press on it
// leaves the same page and the same beeps as its key, wherever in the label it
// lands; where the label's state rule says no, a press does nothing at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "tests/faults/zone_cases.h"

namespace tallywick::testing {
namespace {

struct Outcome {
  Page page;
  int beeps;
};

// The program run to the end of a script: the title page's key, `before`,
// then `last` (keys and mouse reports in one read).
Outcome RunProgram(const std::vector<KeyCode>& before, const std::vector<InputEvent>& last) {
  ScriptedBackend backend;
  Console console(backend);
  backend.Attach(&console);
  backend.TypeText("x");
  for (const KeyCode& key : before) backend.Type({key});
  if (!last.empty()) backend.Send(last);
  Program program(console, ProgramOptions{});
  EXPECT_EQ(program.Run(), kScriptUsedUp);
  return {backend.Shown(), backend.Beeps()};
}

MouseEvent LeftPress(int row, int column) { return {MouseButton::kLeft, true, row, column}; }

void ExpectSame(const Outcome& expected, const Outcome& actual) {
  EXPECT_TRUE(expected.page == actual.page) << "the pages differ";
  EXPECT_EQ(expected.beeps, actual.beeps);
}

class ZoneClick : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneClick, AnywhereOnTheLabelIsItsKey) {
  const ZoneCase& c = GetParam();
  const Outcome typed = RunProgram(c.before, {c.key});
  ExpectSame(typed, RunProgram(c.before, {LeftPress(c.row, c.first_column)}));
  ExpectSame(typed, RunProgram(c.before, {LeftPress(c.row, c.last_column)}));
}

// Past the label's end, and anything but a left press on it, do nothing.
TEST_P(ZoneClick, BesideItOrWithAnythingButALeftPressNothingHappens) {
  const ZoneCase& c = GetParam();
  const Outcome untouched = RunProgram(c.before, {});
  for (const MouseEvent& report :
       {MouseEvent{MouseButton::kLeft, false, c.row, c.first_column},
        MouseEvent{MouseButton::kRight, true, c.row, c.first_column},
        MouseEvent{MouseButton::kMiddle, true, c.row, c.first_column},
        MouseEvent{MouseButton::kWheel, true, c.row, c.first_column},
        MouseEvent{MouseButton::kOther, true, c.row, c.first_column}}) {
    ExpectSame(untouched, RunProgram(c.before, {report}));
  }
}

std::string CaseName(const ::testing::TestParamInfo<ZoneCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Legends, ZoneClick, ::testing::ValuesIn(LegendZones()), CaseName);
INSTANTIATE_TEST_SUITE_P(MemoryBoxesAtAPrompt, ZoneClick, ::testing::ValuesIn(MemoryBoxZones()), CaseName);

// The rules of state: memory boxes act at a memory prompt only; the menu's
// choices while it waits for one only; F10 at a memory prompt as typed.
TEST(ZoneStateRules, AMemoryBoxWithoutAPromptDoesNothing) {
  for (const ZoneCase& box : MemoryBoxZones()) {
    std::vector<KeyCode> no_prompt = box.before;
    no_prompt.pop_back();  // the F1
    ExpectSame(RunProgram(no_prompt, {}), RunProgram(no_prompt, {LeftPress(box.row, box.first_column)}));
  }
}

TEST(ZoneStateRules, AMenuChoiceDuringAnEntryDoesNothing) {
  const std::vector<KeyCode> in_entry = {FKey(10), "1", "7"};
  for (const ZoneCase& zone : LegendZones()) {
    if (!zone.name.starts_with("Conversion") || zone.key == FKey(10)) continue;
    SCOPED_TRACE(zone.name);
    ExpectSame(RunProgram(in_entry, {}), RunProgram(in_entry, {LeftPress(zone.row, zone.first_column)}));
  }
}

TEST(ZoneStateRules, F10AtAMemoryPromptActsAsTyped) {
  const std::vector<KeyCode> at_prompt = {"4", FKey(1)};
  const MouseEvent f10 = [] {
    for (const ZoneCase& zone : LegendZones()) {
      if (zone.name.starts_with("Calculator") && zone.key == FKey(10)) return LeftPress(zone.row, zone.first_column);
    }
    return MouseEvent{};
  }();
  ExpectSame(RunProgram(at_prompt, {FKey(10)}), RunProgram(at_prompt, {f10}));
  // and back again: the prompt still waits, and a box click answers it
  ExpectSame(RunProgram(at_prompt, {FKey(10), FKey(10), "3"}),
             RunProgram(at_prompt, {f10, FKey(10), LeftPress(5, 55)}));
}

}  // namespace
}  // namespace tallywick::testing
