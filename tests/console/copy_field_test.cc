// Copy fields: a cell of a field gives the field's text, judged on the frame
// last shown; a field goes when its cells are written over, and the page's
// screen copy text goes with the page.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "console/scripted_backend.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

class CopyFieldTest : public ::testing::Test {
 protected:
  CopyFieldTest() {
    backend.Attach(&console);
    console.SetPages(0);
    // A value written from column 12, its field the cells 10 to 20.
    WriteValue(3, 12, "  .5", 10, 20, "0.5");
  }

  void WriteValue(int row, int column, const std::string& shown, int first, int last, const std::string& text) {
    console.MoveCursor(row, column);
    console.WriteText(shown);
    console.MarkCopyField(row, first, last, [text] { return text; });
  }

  // Lets the visible page be shown, as at a wait for a key.
  void ShowFrame() { EXPECT_THROW(console.WaitForKey(), ProgramEnd); }

  ScriptedBackend backend;
  Console console{backend};
};

TEST_F(CopyFieldTest, EveryCellOfAFieldGivesItsTextAndNoCellBesideIt) {
  ShowFrame();
  for (int column = 10; column <= 20; ++column) EXPECT_EQ(console.CopyTextAt(3, column), "0.5") << column;
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{3, 9}, {3, 21}, {2, 12}, {4, 12}}) {
    EXPECT_EQ(console.CopyTextAt(row, column), std::nullopt) << row << "," << column;
  }
  // A report from the terminal's margin lies outside the page.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 12}, {26, 12}, {3, 0}, {3, 81}, {-4, -9}}) {
    EXPECT_EQ(console.CopyTextAt(row, column), std::nullopt) << row << "," << column;
  }
}

TEST_F(CopyFieldTest, AFieldIsGivenFromTheFrameAfterItWasMarkedOn) {
  EXPECT_EQ(console.CopyTextAt(3, 12), std::nullopt);  // no frame shown yet
  ShowFrame();
  WriteValue(3, 12, "  .25", 10, 20, "0.25");
  WriteValue(5, 12, "7", 12, 12, "7");
  EXPECT_EQ(console.CopyTextAt(3, 12), "0.5");  // what the user still sees
  EXPECT_EQ(console.CopyTextAt(5, 12), std::nullopt);
  ShowFrame();
  EXPECT_EQ(console.CopyTextAt(3, 12), "0.25");
  EXPECT_EQ(console.CopyTextAt(5, 12), "7");
}

TEST_F(CopyFieldTest, WritingOverAnyCellOfAFieldRemovesTheWholeField) {
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { console.MoveCursor(3, 20); console.WriteSpaces(1); },  // a blank of the field
           [&] { console.MoveCursor(3, 5); console.WriteText("abcdefghij"); },  // its first cell
           [&] { console.MoveCursor(2, 75); console.WriteSpaces(20); },  // wrapped onto it
           [&] { WriteValue(3, 15, "9", 15, 15, "9"); }}) {               // another field
    WriteValue(3, 12, "  .5", 10, 20, "0.5");
    write();
    ShowFrame();
    EXPECT_EQ(console.CopyTextAt(3, 10), std::nullopt);
    EXPECT_EQ(console.CopyTextAt(3, 20), std::nullopt);
  }
  EXPECT_EQ(console.CopyTextAt(3, 15), "9");
}

TEST_F(CopyFieldTest, TheScreenCopyTextGoesWithThePage) {
  console.SetScreenCopyText([] { return std::string("Decimal: 255\n"); });
  EXPECT_EQ(console.ScreenCopyText(), "");  // not shown yet
  ShowFrame();
  EXPECT_EQ(console.ScreenCopyText(), "Decimal: 255\n");
  console.ClearPage();
  ShowFrame();
  EXPECT_EQ(console.ScreenCopyText(), "");
  EXPECT_EQ(console.CopyTextAt(3, 12), std::nullopt);
}

TEST_F(CopyFieldTest, OnlyTheVisiblePageIsCopied) {
  console.SetPages(1, 0);
  WriteValue(7, 1, "42", 1, 2, "42");
  console.SetScreenCopyText([] { return std::string("42"); });
  ShowFrame();
  EXPECT_EQ(console.CopyTextAt(7, 1), std::nullopt);
  EXPECT_EQ(console.CopyTextAt(3, 12), "0.5");
  EXPECT_EQ(console.ScreenCopyText(), "");
  console.SetPages(1, 1);
  ShowFrame();
  EXPECT_EQ(console.CopyTextAt(7, 1), "42");
  EXPECT_EQ(console.CopyTextAt(3, 12), std::nullopt);
  EXPECT_EQ(console.ScreenCopyText(), "42");
}

// The shell's consoles, one keeping no copy fields, one drawing nothing:
// nothing to copy, and a run off the page still raises.
TEST_F(CopyFieldTest, AConsoleKeepingNoCopyFieldsOrDrawingNothingGivesNone) {
  for (const bool drawing : {true, false}) {
    SCOPED_TRACE(drawing ? "keeping no copy fields" : "drawing nothing");
    Console silent(backend);
    silent.SetPages(0);
    if (drawing) {
      silent.KeepNoCopyFields();
    } else {
      silent.SetDrawing(false);
    }
    silent.MarkCopyField(3, 10, 20, [] { return std::string("0.5"); });
    silent.SetScreenCopyText([] { return std::string("0.5"); });
    EXPECT_THROW(silent.WaitForKey(), ProgramEnd);
    EXPECT_EQ(silent.CopyTextAt(3, 12), std::nullopt);
    EXPECT_EQ(silent.ScreenCopyText(), "");
    EXPECT_THROW(silent.MarkCopyField(26, 1, 2, [] { return std::string("1"); }), RaisedError);
  }
}

TEST_F(CopyFieldTest, MarkingOutsideThePageRaises) {
  for (const auto& [row, first, last] : std::vector<std::tuple<int, int, int>>{
           {0, 1, 2}, {26, 1, 2}, {1, 0, 2}, {1, 5, 4}, {1, 1, 81}}) {
    EXPECT_THROW(console.MarkCopyField(row, first, last, [] { return std::string("1"); }), RaisedError) << row << "," << first << "," << last;
  }
}

}  // namespace
}  // namespace tallywick
