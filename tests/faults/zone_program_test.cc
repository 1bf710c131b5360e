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

MouseEvent LeftPress(int row, int column) { return {MouseButton::kLeft, true, row, column}; }

std::vector<KeyCode> Then(std::vector<KeyCode> keys, const KeyCode& key) {
  keys.push_back(key);
  return keys;
}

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

// At a memory prompt every cell between a box's frame lines is the memory's
// digit, the blanks after its value included, whatever the memory shows: "0."
// at the start, a short value written over a long one, and "0." again after
// Clear Memory.  The frame lines around the boxes are no digit.
TEST(ZoneStateRules, EveryCellOfAMemoryBoxIsItsDigitAtAPrompt) {
  const std::vector<KeyCode> store_all_then = [] {
    std::vector<KeyCode> keys = {"2", "\r", "3", "/"};  // 2/3: ".6666667" in each box
    for (char digit = '1'; digit <= '6'; ++digit) keys.insert(keys.end(), {FKey(1), CharacterKey(digit)});
    keys.push_back("5");  // then 5 in each
    for (char digit = '1'; digit <= '6'; ++digit) keys.insert(keys.end(), {FKey(1), CharacterKey(digit)});
    return keys;
  }();
  const struct {
    const char* name;
    std::vector<KeyCode> before;
  } kMemories[] = {
      {"clear", {"3", FKey(1)}},
      {"rewritten shorter", Then(store_all_then, FKey(1))},
      {"cleared again", Then(Then(store_all_then, ExtendedKey(scan::kShiftTab)), FKey(1))},
  };
  for (const auto& memories : kMemories) {
    SCOPED_TRACE(memories.name);
    for (const ZoneCase& box : MemoryBoxZones()) {
      const Outcome typed = RunProgram(memories.before, {box.key});
      for (int column = box.first_column; column <= box.last_column; ++column) {
        SCOPED_TRACE(box.name + " column " + std::to_string(column));
        ExpectSame(typed, RunProgram(memories.before, {LeftPress(box.row, column)}));
      }
    }
    const Outcome untouched = RunProgram(memories.before, {});
    for (int row : {3, 5}) {
      for (int column : {1, 27, 53, 79}) {
        SCOPED_TRACE("frame line at " + std::to_string(row) + "," + std::to_string(column));
        ExpectSame(untouched, RunProgram(memories.before, {LeftPress(row, column)}));
      }
    }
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
