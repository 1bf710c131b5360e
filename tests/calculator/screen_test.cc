// The calculator page as start-up leaves it, cell by cell, and the two
// function-key legends taking turns.
#include <gtest/gtest.h>

#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {
namespace {

TEST(CalculatorPage, AfterStartUpMatchesTheGoldenPage) {
  ProgramRun run;
  run.Run("");
  const Page& page = run.CalculatorPage();
  EXPECT_EQ(PageText(page), ReadGoldenFile("startup_page.txt"));
  EXPECT_EQ(PageColours(page), ReadGoldenFile("startup_colours.txt"));
  EXPECT_EQ(page[CellIndex(1, 31)].code, 'a');  // how F10 tells the screens apart
  EXPECT_EQ(run.console().CurrentAttribute(), kNormalAttribute);
}

TEST(CalculatorPage, SinglePageModeDrawsTheSamePageOnPage0) {
  ProgramRun multi, single(0x6D);
  multi.Run("");
  single.Run("");
  EXPECT_EQ(PageText(single.console().PageCells(TitlePage)), PageText(multi.console().PageCells(tallywick::CalculatorPage)));
  EXPECT_EQ(PageColours(single.console().PageCells(TitlePage)), PageColours(multi.console().PageCells(tallywick::CalculatorPage)));
}

TEST(CalculatorPage, F9ShowsTheLogicLegendWithRow19Empty) {
  ProgramRun run;
  run.Run("F9");
  const Page& page = run.CalculatorPage();
  // Column 4 keeps the reverse blank of the math legend's F1 and F3 caps.
  EXPECT_EQ(CellText(page, 15, 2, 44), "    F5  AND    F6  OR     F7  XOR           ");
  EXPECT_EQ(CellColours(page, 15, 2, 44), "..RRRRR......RRRRR......RRRRR...............");
  EXPECT_EQ(CellText(page, 17, 2, 44), "    F8  NOT   SF5  IMP   SF6  EQU           ");
  EXPECT_EQ(CellColours(page, 17, 2, 44), "..RRRRR......RRRRR......RRRRR...............");
  EXPECT_EQ(CellText(page, 19, 2, 44), std::string(44, ' '));
  EXPECT_EQ(CellColours(page, 19, 2, 44), std::string(44, '.'));
  EXPECT_TRUE(run.program().SecondLegendShown());
}

TEST(CalculatorPage, F9TwiceRestoresTheMathLegendExactly) {
  ProgramRun run;
  run.Run("F9 F9");
  EXPECT_EQ(PageText(run.CalculatorPage()), ReadGoldenFile("startup_page.txt"));
  EXPECT_EQ(PageColours(run.CalculatorPage()), ReadGoldenFile("startup_colours.txt"));
}

// F9 changes the legend only: the number being typed and its echo stay.
TEST(CalculatorPage, F9KeepsTheEntryAndTheRestOfThePage) {
  ProgramRun typed, swapped;
  typed.Run("12");
  swapped.Run("1 F9 F9 2");
  EXPECT_EQ(PageText(swapped.CalculatorPage()), PageText(typed.CalculatorPage()));
  EXPECT_EQ(swapped.calculator().EntryLine(), "12");
}

}  // namespace
}  // namespace tallywick::test
