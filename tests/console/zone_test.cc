// Zones: a left-button press on a label drawn as a zone is that label's key,
// judged on the frame the user saw; everything else a mouse does is no key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_backend.h"
#include "console/program_end.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

const KeyCode kF1 = ExtendedKey(scan::kF1), kF10 = ExtendedKey(scan::kF1 + 9);
constexpr ZoneGroup kPromptGroup = 3;

class ZoneTest : public ::testing::Test {
 protected:
  ZoneTest() {
    backend.Attach(&console);
    console.SetPages(0);
    // " F1 " as a cap, " STO " after it: columns 4 to 12, the zone ends at 11.
    DrawLabel(15, 4, " F1  STO ", kF1);
  }

  void DrawLabel(int row, int column, const std::string& text, const KeyCode& key,
                 ZoneGroup group = kAlwaysActive) {
    console.MoveCursor(row, column);
    console.WriteText(text);
    console.MarkZone(row, column, column + static_cast<int>(text.size()) - 1, key, group);
  }

  // Waits for keys until the script is used up; `on_key` may draw between
  // keys, as a screen does.
  std::vector<KeyCode> WaitForAllKeys(const std::function<void(const KeyCode&)>& on_key = {}) {
    std::vector<KeyCode> keys;
    try {
      for (;;) {
        keys.push_back(console.WaitForKey());
        if (on_key) on_key(keys.back());
      }
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, kScriptUsedUp);
    }
    return keys;
  }

  ScriptedBackend backend;
  Console console{backend};
};

struct ReportCase {
  const char* name;
  MouseEvent report;
  bool is_f1;
};

class ZoneReport : public ZoneTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ZoneReport, OnlyALeftPressOnTheLabelIsItsKey) {
  const ReportCase& c = GetParam();
  backend.Send({c.report, CharacterKey('z')});
  const std::vector<KeyCode> expected = c.is_f1 ? std::vector<KeyCode>{kF1, "z"} : std::vector<KeyCode>{"z"};
  EXPECT_EQ(WaitForAllKeys(), expected);
  EXPECT_EQ(backend.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ZoneReport,
    ::testing::Values(
        ReportCase{"FirstCellOfTheCap", {MouseButton::kLeft, true, 15, 4}, true},
        ReportCase{"LastLetterOfTheDescription", {MouseButton::kLeft, true, 15, 11}, true},
        ReportCase{"BlankAfterTheDescription", {MouseButton::kLeft, true, 15, 12}, false},
        ReportCase{"CellBeforeTheCap", {MouseButton::kLeft, true, 15, 3}, false},
        ReportCase{"RowBelow", {MouseButton::kLeft, true, 16, 5}, false},
        ReportCase{"Release", {MouseButton::kLeft, false, 15, 5}, false},
        ReportCase{"MiddleButton", {MouseButton::kMiddle, true, 15, 5}, false},
        ReportCase{"RightButton", {MouseButton::kRight, true, 15, 5}, false},
        ReportCase{"Wheel", {MouseButton::kWheel, true, 15, 5}, false},
        ReportCase{"Motion", {MouseButton::kOther, true, 15, 5}, false},
        ReportCase{"OutsideThePage", {MouseButton::kLeft, true, 15, 81}, false},
        ReportCase{"RowZero", {MouseButton::kLeft, true, 0, 5}, false}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(ZoneTest, WritingOverAnyCellOfAZoneRemovesIt) {
  console.MoveCursor(15, 9);
  console.WriteText("x");
  backend.Click(15, 4);
  backend.Click(15, 11);
  EXPECT_TRUE(WaitForAllKeys().empty());
}

TEST_F(ZoneTest, BlankingACellOfAZoneRemovesIt) {
  console.MoveCursor(15, 4);
  console.WriteSpaces(1);  // the cap's first cell, already blank
  backend.Click(15, 5);
  backend.Click(15, 11);
  EXPECT_TRUE(WaitForAllKeys().empty());
}

TEST_F(ZoneTest, ClearingThePageRemovesItsZones) {
  console.ClearPage();
  DrawLabel(1, 1, std::string(80, ' '), kF1);  // all blank: no zone
  backend.Click(15, 4);
  backend.Click(1, 1);
  EXPECT_TRUE(WaitForAllKeys().empty());
}

TEST_F(ZoneTest, AZoneMarkedOverAnotherReplacesIt) {
  DrawLabel(15, 8, "F10", kF10);
  backend.Click(15, 4);   // what is left of the first label is no zone
  backend.Click(15, 10);
  EXPECT_EQ(WaitForAllKeys(), std::vector<KeyCode>{kF10});
}

TEST_F(ZoneTest, APressMeansTheZoneInTheLastFrameShownBeforeItArrived) {
  // The first key draws a label for F10 at row 1.  A press that arrived with
  // that key was made on the frame before it (nothing there); a press that
  // arrived later was made on the frame that shows the label.
  const auto draw_on_first_key = [&](const KeyCode& key) {
    if (key == "a") DrawLabel(1, 1, "F10 Conversions", kF10);
  };
  backend.Send({CharacterKey('a'), MouseEvent{MouseButton::kLeft, true, 1, 2}});
  backend.Click(1, 2);
  EXPECT_EQ(WaitForAllKeys(draw_on_first_key), (std::vector<KeyCode>{"a", kF10}));
}

TEST_F(ZoneTest, OnlyTheVisiblePagesZonesAct) {
  console.SetPages(1, 0);
  DrawLabel(2, 1, "F10", kF10);
  backend.Click(2, 1);   // page 1 is not shown
  backend.Click(15, 4);  // page 0 is
  EXPECT_EQ(WaitForAllKeys(), std::vector<KeyCode>{kF1});
}

TEST_F(ZoneTest, AGroupsZonesActOnlyWhileTheGroupIsOn) {
  DrawLabel(3, 1, "M4", CharacterKey('4'), kPromptGroup);
  backend.Click(3, 1);
  EXPECT_TRUE(WaitForAllKeys().empty());
  {
    ActiveZoneGroup prompt(console, kPromptGroup);
    backend.Click(3, 2);
    EXPECT_EQ(WaitForAllKeys(), std::vector<KeyCode>{"4"});
  }
  backend.Click(3, 1);
  EXPECT_TRUE(WaitForAllKeys().empty());
}

TEST_F(ZoneTest, AClickedFunctionKeyTakesTheTrapsOfTheTypedOne) {
  std::vector<std::string> events;
  console.SetKeyTrapHandler(10, [&] { events.push_back("F10"); });
  console.EnableKeyTrap(10);
  DrawLabel(22, 24, " F10  Conversions", kF10);
  backend.Send({MouseEvent{MouseButton::kLeft, true, 22, 30}, kF10});
  EXPECT_TRUE(WaitForAllKeys().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"F10", "F10"}));
}

// A box keeps every cell of its run, the blanks after its text included.
TEST_F(ZoneTest, ABoxZoneActsOnEveryCellOfItsRun) {
  console.MoveCursor(3, 3);
  console.WriteText("M4  0.");
  console.MarkBoxZone(3, 2, 26, CharacterKey('4'));
  for (int column : {2, 8, 9, 26}) backend.Click(3, column);
  backend.Click(3, 27);
  EXPECT_EQ(WaitForAllKeys(), (std::vector<KeyCode>{"4", "4", "4", "4"}));
}

TEST_F(ZoneTest, MarkingOutsideThePageRaises) {
  for (auto mark : std::vector<std::function<void()>>{
           [&] { console.MarkZone(0, 1, 2, kF1); },  [&] { console.MarkZone(26, 1, 2, kF1); },
           [&] { console.MarkZone(1, 0, 2, kF1); },  [&] { console.MarkZone(1, 5, 4, kF1); },
           [&] { console.MarkZone(1, 1, 81, kF1); }, [&] { console.MarkZone(1, 1, 2, ""); },
           [&] { console.MarkZone(1, 1, 2, kF1, kZoneGroupCount); },
           [&] { console.MarkBoxZone(0, 1, 2, kF1); }, [&] { console.MarkBoxZone(1, 5, 4, kF1); },
           [&] { console.MarkBoxZone(1, 1, 81, kF1); }, [&] { console.MarkBoxZone(1, 1, 2, ""); },
           [&] { console.MarkBoxZone(1, 1, 2, kF1, kZoneGroupCount); }}) {
    EXPECT_THROW(mark(), RaisedError);
  }
}

}  // namespace
}  // namespace tallywick
