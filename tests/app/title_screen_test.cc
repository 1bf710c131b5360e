// The title page, cell by cell.
#include "app/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/scripted_backend.h"
#include "tests/support/page_text.h"

namespace tallywick {
namespace {

using testing::RowText;

class TitleScreenTest : public ::testing::Test {
 protected:
  // The page is drawn anew for each test, and no key is scripted, as the drawing returns without
  // needing one.
  void SetUp() override { TitleScreen(console); }
  const Page& page() const { return console.PageCells(0); }

  ScriptedBackend backend;
  Console console{backend};
};

TEST_F(TitleScreenTest, TheBoxStandsInRows4To12FromColumn25) {
  // Each string is a border byte, 29 inner cells and a border byte: 31 cells, columns 25 to 55.
  const std::string top = "\xC9" + std::string(29, '\xCD') + "\xBB";
  const std::string bottom = "\xC8" + std::string(29, '\xCD') + "\xBC";
  const std::string empty = "\xBA" + std::string(29, ' ') + "\xBA";
  EXPECT_EQ(RowText(page(), 4, 25, 55), top);
  EXPECT_EQ(RowText(page(), 12, 25, 55), bottom);
  for (int row : {5, 7, 9, 11}) EXPECT_EQ(RowText(page(), row, 25, 55), empty) << row;
  for (int row : {8, 10}) {
    const std::string line = RowText(page(), row, 25, 55);
    EXPECT_EQ(line.front(), '\xBA');
    EXPECT_EQ(line.back(), '\xBA');
    // Centred: the blanks on the two sides differ by at most one.
    const std::string inner = line.substr(1, 29);
    const auto left = inner.find_first_not_of(' ');
    // The last inner index is 28, so this counts the blanks on the right: 10 characters after 9
    // blanks end at index 18 and leave 10. A row with no text gives npos and fails the check
    // below.
    const auto right = 28 - inner.find_last_not_of(' ');
    // Both counts are unsigned, so the smaller is taken from the larger; a plain left - right
    // could wrap round.
    EXPECT_LE(left > right ? left - right : right - left, 1u) << row;
  }
  for (int row = 4; row <= 12; ++row) {
    EXPECT_EQ(RowText(page(), row, 1, 24), std::string(24, ' ')) << row;
    EXPECT_EQ(RowText(page(), row, 56, 80), std::string(25, ' ')) << row;
    // ASSERT stops at the first wrong cell instead of reporting each one.
    for (int c = 25; c <= 55; ++c) ASSERT_EQ(page()[CellIndex(row, c)].attribute, kBrightAttribute);
  }
}

TEST_F(TitleScreenTest, TheProductTitleIsCentredOnRow6) {
  EXPECT_EQ(RowText(page(), 6, 25, 55), "\xBA" + std::string(10, ' ') + "TALLYWICK" + std::string(10, ' ') + "\xBA");
}

TEST_F(TitleScreenTest, NoticesBeginWithOneBlankOnTheirRows) {
  for (int row : {16, 17, 19, 20, 21, 22}) {
    const std::string line = RowText(page(), row);
    EXPECT_EQ(line[0], ' ') << row;
    EXPECT_NE(line[1], ' ') << row;
    for (int c = 1; c <= kColumns; ++c) ASSERT_EQ(page()[CellIndex(row, c)].attribute, kNormalAttribute);
  }
}

TEST_F(TitleScreenTest, ThePromptIsOnRow25AndNothingScrolled) {
  // The 33 characters after 23 blanks end at column 56 of the last row. Had writing them scrolled
  // the page, the prompt would stand on row 24, which must be blank.
  EXPECT_EQ(RowText(page(), 25), std::string(23, ' ') + "*** Press any key to continue ***" + std::string(24, ' '));
  for (int row : {1, 2, 3, 13, 14, 15, 18, 23, 24}) EXPECT_EQ(RowText(page(), row), std::string(80, ' ')) << row;
}

TEST_F(TitleScreenTest, LeavesPage0ShownAndTheColoursNormal) {
  EXPECT_EQ(console.ActivePage(), 0);
  EXPECT_EQ(console.VisiblePage(), 0);
  EXPECT_EQ(console.CurrentAttribute(), kNormalAttribute);
}

}  // namespace
}  // namespace tallywick
