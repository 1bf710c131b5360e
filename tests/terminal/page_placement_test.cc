// Where the page goes on terminals of each size, and the notice of one too
// small for it.
#include "terminal/page_placement.h"

#include <gtest/gtest.h>

#include <optional>

#include "terminal/too_small_notice.h"

namespace tallywick {
namespace {

struct PlacementCase {
  const char* name;
  int rows, columns;
  bool too_small, without_row_24;
  // Page cell (row, column) -> terminal cell, and back.
  int page_row, page_column;
  std::optional<int> terminal_row;
  int terminal_column;
};

const PlacementCase kPlacements[] = {
    {"ExactSizeShowsEveryRowInPlace", 25, 80, false, false, 24, 1, 24, 1},
    {"LargerWindowCentresThePage", 30, 100, false, false, 1, 1, 3, 11},
    {"OddSpareRowsRoundDown", 26, 81, false, false, 25, 80, 25, 80},
    {"TwentyFourRowsLeaveRow24Out", 24, 80, false, true, 24, 5, std::nullopt, 5},
    {"TwentyFourRowsShowRow25OnTheLast", 24, 80, false, true, 25, 27, 24, 27},
    {"TwentyFourRowsKeepTheRowsAbove", 24, 80, false, true, 23, 80, 23, 80},
    {"TwentyFourRowsCentreAcross", 24, 120, false, true, 25, 1, 24, 21},
    {"OneColumnShortIsTooSmall", 24, 79, true, false, 1, 1, 1, 1},
    {"TwentyThreeRowsIsTooSmall", 23, 80, true, false, 1, 1, 1, 1},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, MapsPageCellsAndTerminalCellsBothWays) {
  const PlacementCase& c = GetParam();
  const PagePlacement placement(c.rows, c.columns);
  EXPECT_EQ(placement.TooSmall(), c.too_small);
  EXPECT_EQ(placement.WithoutRow24(), c.without_row_24);
  if (c.too_small) return;
  EXPECT_EQ(placement.TerminalRow(c.page_row), c.terminal_row);
  EXPECT_EQ(placement.TerminalColumn(c.page_column), c.terminal_column);
  // A mouse press on the terminal cell is on the page cell it shows.
  if (c.terminal_row) {
    EXPECT_EQ(placement.PageRow(*c.terminal_row), c.page_row);
  }
  EXPECT_EQ(placement.PageColumn(c.terminal_column), c.page_column);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// The margin of a larger window lies outside the page.
TEST(PlacementMargin, CellsOutsideThePageGiveRowsAndColumnsOutsideIt) {
  const PagePlacement placement(30, 100);
  EXPECT_LT(placement.PageRow(2), 1);
  EXPECT_GT(placement.PageRow(28), 25);
  EXPECT_LT(placement.PageColumn(10), 1);
  EXPECT_GT(placement.PageColumn(91), 80);
}

// Row 24 may be left out only while it is blank in the normal colours.
TEST(PlacementRow24, ShownWithoutRow24OnlyWhileItHoldsNothing) {
  const PagePlacement short_window(24, 80), full_window(25, 80);
  Page page = kBlankPages[0];
  page[CellIndex(25, 27)].code = '*';
  EXPECT_TRUE(short_window.Shows(page));
  EXPECT_EQ(PagePlacement::RowsNeededFor(page), 24);
  for (Cell held : {Cell{'x', kNormalAttribute}, Cell{' ', kReverseAttribute}}) {
    Page with_row_24 = page;
    with_row_24[CellIndex(24, 80)] = held;
    EXPECT_FALSE(short_window.Shows(with_row_24));
    EXPECT_TRUE(full_window.Shows(with_row_24));
    EXPECT_EQ(PagePlacement::RowsNeededFor(with_row_24), 25);
  }
  EXPECT_FALSE(PagePlacement(23, 80).Shows(page));
}

TEST(TooSmallNotice, NamesTheSizeNeededAndTheSizeTheWindowHas) {
  EXPECT_EQ(TooSmallNotice(80, 24, 60, 20),
            "Tallywick needs a terminal of 80 x 24 or more; this one is 60 x 20. Please make it larger.");
}

TEST(TooSmallNotice, WrapsAtBlanksToTheWindowsWidth) {
  const std::string notice = TooSmallNotice(80, 24, 40, 10);
  const std::vector<std::string> expected = {"Tallywick needs a terminal of 80 x 24 or",
                                             "more; this one is 40 x 10. Please make", "it larger."};
  EXPECT_EQ(WrapToWidth(notice, 40), expected);
  EXPECT_EQ(WrapToWidth(notice, 100), std::vector<std::string>{notice});
  // A word longer than the width is cut.
  EXPECT_EQ(WrapToWidth("Tallywick needs", 4), (std::vector<std::string>{"Tall", "ywic", "k", "need", "s"}));
  EXPECT_TRUE(WrapToWidth(notice, 0).empty());
}

}  // namespace
}  // namespace tallywick
