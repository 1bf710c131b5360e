// The console's writing rules, read back cell by cell on a scripted back-end.
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_backend.h"
#include "errors/raised_error.h"
#include "tests/support/page_text.h"

namespace tallywick {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own console, and
// nothing written or switched in one test reaches another.
class ConsoleTest : public ::testing::Test {
 protected:
  // The text of one row of the active page, columns `from` to `to`.
  std::string RowText(int row, int from = 1, int to = kColumns) const {
    // The qualified name is needed: the member RowText hides the helper of the same name. Reading
    // the active page means a test that calls SetPages gets the page it now writes to.
    return testing::RowText(console.PageCells(console.ActivePage()), row, from, to);
  }
  // Eighty characters from column 1 fill the row exactly and leave the position at column 81, so
  // tests move the cursor again before writing over the x's.
  void Fill(int row) {
    console.MoveCursor(row, 1);
    console.WriteText(std::string(kColumns, 'x'));
  }

  ScriptedBackend backend;
  // Declared after the backend because members are constructed in declaration order and the
  // console is built from it.
  Console console{backend};
};

// Text fits when column + length - 1 is at most 80. From column 48 there are 33 cells left: 33
// characters stay on row 1, while 34 start at column 1 of row 2 and end with the position at 35.
struct FitCase {
  int column;
  int length;
  int first_row, first_column;  // where the text starts
  int end_row, end_column;      // the output position afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.length << " characters from column " << c.column;
}
// Length79FromColumn48
std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& info) {
  // Suite names must be unique and free of spaces and punctuation; length and column together
  // differ for each case.
  return "Length" + std::to_string(info.param.length) + "FromColumn" + std::to_string(info.param.column);
}

class WriteTextFit : public ConsoleTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(WriteTextFit, StartsOnTheNextRowWhenTheRestOfTheRowIsTooShort) {
  const FitCase& c = GetParam();
  console.MoveCursor(1, c.column);
  console.WriteText(std::string(c.length, 'a'));
  const Page& page = console.PageCells(0);
  EXPECT_EQ(page[CellIndex(c.first_row, c.first_column)].code, 'a');
  // A start in column 1 has no cell to its left. For the 33 characters from column 48 this checks
  // that column 47 stayed blank.
  if (c.first_column > 1) {
    EXPECT_EQ(page[CellIndex(c.first_row, c.first_column - 1)].code, ' ');
  }
  EXPECT_EQ(console.CursorRow(), c.end_row);
  EXPECT_EQ(console.CursorColumn(), c.end_column);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTextFit,
    ::testing::Values(FitCase{48, 79, 2, 1, 2, 80},   // does not fit: the next row
                      FitCase{1, 79, 1, 1, 1, 80},    // from column 1: ends in column 79
                      FitCase{48, 33, 1, 48, 1, 81},  // fits exactly: stands past the row
                      FitCase{48, 34, 2, 1, 2, 35},   // one too many
                      FitCase{1, 100, 1, 1, 2, 21}),  // longer than a row: wraps
    FitCaseName);

TEST_F(ConsoleTest, ACharacterAfterColumn80GoesToTheNextRow) {
  console.MoveCursor(3, 80);
  console.WriteText("a");
  // Filling column 80 does not wrap yet; the position waits at 81 and the next write moves to row
  // 4.
  EXPECT_EQ(console.CursorColumn(), 81);
  console.WriteText("b");  // one character fits "the rest of the row" only on the next
  EXPECT_EQ(RowText(3, 80, 80), "a");
  EXPECT_EQ(RowText(4, 1, 1), "b");
}

TEST_F(ConsoleTest, WriteLineMovesToColumn1OfTheNextRow) {
  console.MoveCursor(16, 5);
  console.WriteLine(" notice");
  EXPECT_EQ(console.CursorRow(), 17);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(RowText(16, 5, 11), " notice");
}

TEST_F(ConsoleTest, WriteSpacesWritesTheCountModulo80) {
  Fill(21);
  console.MoveCursor(21, 2);
  console.WriteSpaces(64);
  // 64 blanks from column 2 cover columns 2 to 65, leaving x in column 1 and in the 15 columns
  // from 66.
  EXPECT_EQ(RowText(21), "x" + std::string(64, ' ') + std::string(15, 'x'));
  console.MoveCursor(21, 70);
  // 80 modulo 80 is 0, so nothing is written and the position stays at column 70.
  console.WriteSpaces(80);
  EXPECT_EQ(RowText(21, 66, 80), std::string(15, 'x'));
  EXPECT_EQ(console.CursorColumn(), 70);
}

TEST_F(ConsoleTest, WriteSpacesIgnoresTheFitRule) {
  Fill(5);
  console.MoveCursor(5, 78);
  // Three blanks finish row 5 and the fourth wraps. WriteText with four characters would have
  // moved to row 6 at once, leaving the x's in columns 78 to 80.
  console.WriteSpaces(4);
  EXPECT_EQ(RowText(5, 77, 80), "x   ");
  EXPECT_EQ(RowText(6, 1, 1), " ");
}

TEST_F(ConsoleTest, WritesUseTheCurrentColours) {
  console.MoveCursor(1, 1);
  console.SetColours(kReverseColours);
  console.WriteText("ab");
  console.SetColours(kBrightColours);
  console.WriteText("c");
  const Page& page = console.PageCells(0);
  EXPECT_EQ(page[CellIndex(1, 1)].attribute, kReverseAttribute);
  EXPECT_EQ(page[CellIndex(1, 2)].attribute, kReverseAttribute);
  EXPECT_EQ(page[CellIndex(1, 3)].attribute, kBrightAttribute);
  // Colours are stored in each cell as it is written, so a later SetColours recolours neither
  // earlier cells nor untouched ones.
  EXPECT_EQ(page[CellIndex(1, 4)].attribute, kNormalAttribute);
}

TEST_F(ConsoleTest, ClearPageFillsInTheCurrentColoursAndHomesThePosition) {
  console.MoveCursor(10, 10);
  console.SetColours(kReverseColours);
  console.ClearPage();
  EXPECT_EQ(console.CursorRow(), 1);
  EXPECT_EQ(console.CursorColumn(), 1);
  // ASSERT stops at the first wrong cell instead of reporting each one.
  for (const Cell& cell : console.PageCells(0)) ASSERT_EQ(cell, (Cell{' ', kReverseAttribute}));
}

TEST_F(ConsoleTest, ReadCharAtReadsTheActivePageNotTheVisibleOne) {
  // The first argument is the active page, which is written and read; the second is the visible
  // one.
  console.SetPages(2, 0);
  console.MoveCursor(1, 30);
  console.WriteText("Calculator Program");
  EXPECT_EQ(console.ReadCharAt(1, 31), 'a');
  EXPECT_EQ(console.PageCells(0)[CellIndex(1, 31)].code, ' ');
  // Page 2 with the text is now the visible page, but the read goes to the blank page 3.
  console.SetPages(3, 2);
  EXPECT_EQ(console.ReadCharAt(1, 31), ' ');
}

TEST_F(ConsoleTest, ThePositionIsOneForAllPages) {
  console.MoveCursor(7, 9);
  console.SetPages(3, 3);
  EXPECT_EQ(console.CursorRow(), 7);
  EXPECT_EQ(console.CursorColumn(), 9);
}

TEST_F(ConsoleTest, ArgumentsOutOfRangeRaiseIllegalOperation) {
  const auto expect_illegal = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error raised";
    } catch (const RaisedError& e) {
      EXPECT_EQ(e.code, kIllegalOperation);
    }
  };
  expect_illegal([&] { console.MoveCursor(0, 1); });
  expect_illegal([&] { console.MoveCursor(26, 1); });
  // Column 81 is a position that writing can reach but a move may not ask for.
  expect_illegal([&] { console.MoveCursor(1, 81); });
  expect_illegal([&] { console.MoveCursor(1, 1, 2); });
  expect_illegal([&] { console.SetPages(4, 0); });
  expect_illegal([&] { console.SetPages(0, -1); });
  expect_illegal([&] { console.SetColours({32, 0}); });
  expect_illegal([&] { console.SetColours({7, 8}); });
  expect_illegal([&] { console.ReadCharAt(25, 0); });
  expect_illegal([&] { console.EnableKeyTrap(11); });
  expect_illegal([&] { console.SetFunctionKeyText(1, std::string(16, 'a')); });
  expect_illegal([&] { console.WriteSpaces(-1); });
}

TEST_F(ConsoleTest, AFailedMoveLeavesThePosition) {
  console.MoveCursor(4, 4);
  EXPECT_THROW(console.MoveCursor(4, 99), RaisedError);
  EXPECT_EQ(console.CursorRow(), 4);
  EXPECT_EQ(console.CursorColumn(), 4);
}

// A console that draws nothing leaves its pages, zones and position as they
// were, yet still refuses a bad argument; drawing on again writes as before.
TEST_F(ConsoleTest, WithDrawingOffNothingIsWritten) {
  console.MoveCursor(2, 1);
  console.WriteText("kept");
  // A copy, not a reference, so it still holds the old cells when compared below.
  const Page before = console.PageCells(0);
  console.SetDrawing(false);
  EXPECT_FALSE(console.Drawing());
  console.MoveCursor(3, 5);
  console.WriteText("lost");
  console.WriteLine("lost");
  console.WriteSpaces(10);
  // Row 2 is aimed at on purpose: a zone recorded here or a page cleared here would show in the
  // checks on the kept text.
  console.MoveCursor(2, 1);
  console.MarkZone(2, 1, 4, CharacterKey('k'));
  console.ClearPage();
  EXPECT_TRUE(console.PageCells(0) == before);
  EXPECT_EQ(console.Zones(0).At(2, 1), nullptr);
  // The count is checked even though nothing would be drawn, so callers see the same errors in
  // both states.
  EXPECT_THROW(console.WriteSpaces(-1), RaisedError);
  console.SetDrawing(true);
  console.MoveCursor(3, 1);
  console.WriteText("now");
  EXPECT_EQ(RowText(3, 1, 3), "now");
  EXPECT_EQ(RowText(2, 1, 4), "kept");
}

}  // namespace
}  // namespace tallywick
