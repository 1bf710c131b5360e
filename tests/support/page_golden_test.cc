// The golden-page comparison names the lines that differ, fails on a missing
// file, and writes the file when asked to.
#include "tests/support/page_golden.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace tallywick::testing {
namespace {

Page BlankPage() {
  Page page;
  page.fill(Cell{' ', kNormalAttribute});
  return page;
}

TEST(PageGoldenTest, NamesTheTextAndTheAttributeLineOfACellThatDiffers) {
  const Page expected = BlankPage();
  Page actual = expected;
  actual[CellIndex(3, 5)] = Cell{'x', kReverseAttribute};
  const ::testing::AssertionResult result = SamePage(actual, expected);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  // Line 1 heads the text, line 27 the attributes: row 3 is lines 4 and 30.
  EXPECT_NE(message.find("line 4\n"), std::string::npos) << message;
  EXPECT_NE(message.find("|    x"), std::string::npos) << message;
  EXPECT_NE(message.find("line 30\n"), std::string::npos) << message;
  EXPECT_NE(message.find("|....R"), std::string::npos) << message;
  EXPECT_EQ(message.find("line 5\n"), std::string::npos) << message;
  EXPECT_TRUE(SamePage(expected, BlankPage()));
}

// Both colours render as '?'; the cells still differ.
TEST(PageGoldenTest, TwoUncommonColoursAreTwoColours) {
  Page expected = BlankPage(), actual = BlankPage();
  expected[CellIndex(7, 9)].attribute = MakeAttribute({14, 1});
  actual[CellIndex(7, 9)].attribute = MakeAttribute({12, 1});
  const ::testing::AssertionResult result = SamePage(actual, expected);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("row 7 column 9"), std::string::npos) << result.message();
}

TEST(PageGoldenTest, AMissingGoldenFileFails) {
  const ::testing::AssertionResult result = MatchesGoldenPage(BlankPage(), "/nonexistent/golden.txt");
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("no golden page"), std::string::npos);
}

TEST(PageGoldenTest, TheUpdateSwitchWritesTheFileThatThenMatches) {
  char path[] = "/tmp/page_golden_test_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  Page page = BlankPage();
  page[CellIndex(25, 80)] = Cell{0xC4, kBrightAttribute};  // a box line, shown as UTF-8
  EXPECT_FALSE(MatchesGoldenPage(page, path));  // the file is empty
  setenv("TALLYWICK_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(MatchesGoldenPage(page, path));
  unsetenv("TALLYWICK_UPDATE_GOLDEN");
  EXPECT_TRUE(MatchesGoldenPage(page, path));
  EXPECT_FALSE(MatchesGoldenPage(BlankPage(), path));
  std::remove(path);
}

}  // namespace
}  // namespace tallywick::testing
