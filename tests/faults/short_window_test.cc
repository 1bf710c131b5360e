// A window of 80x24 in tmux (the size many terminals open at, and what tmux's
// status line leaves of 80x25): every golden page shows without its row 24,
// clicks and resizes follow the same rows, and a window any smaller gets the
// notice with both sizes named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/query_arguments.h"
#include "console/exit_status.h"
#include "tests/faults/program_in_tmux.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/zone_cases.h"
#include "tests/terminal/recorded_run.h"
#include "tests/terminal/tmux_session.h"
#include "tests/web/browser_press.h"

namespace tallywick::testing {
namespace {

constexpr int kShortRows = 24;
constexpr int kLeftOutRow = 24;

// A page's rows as a window of 24 rows shows them: row 24 left out.
Lines WithoutRow24(Lines page) {
  page.resize(kRows);
  page.erase(page.begin() + (kLeftOutRow - 1));
  return page;
}

// The text rows of a golden page file, trailing blanks removed.
Lines GoldenText(const std::string& path) {
  std::ifstream file(path);
  Lines rows;
  std::string line;
  std::getline(file, line);  // "text"
  for (int row = 0; row < kRows && std::getline(file, line); ++row) {
    const std::size_t first = line.find('|'), last = line.rfind('|');
    std::string text = line.substr(first + 1, last - first - 1);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

std::string SgrPress(int row, int column) {
  const std::string cell = std::to_string(column) + ";" + std::to_string(row);
  return "\033[<0;" + cell + "M\033[<0;" + cell + "m";
}

// The pane's command: the program with the options of a browser table's address.
std::string ProgramWithAddress(const std::string& address) {
  std::string command = ShellQuote(TallywickPath());
  for (const std::string& argument : ArgumentsFromQuery(address == "-" ? "" : address)) {
    command += " " + ShellQuote(argument);
  }
  return PaneCommand("xterm-256color", command);
}

struct GoldenCase {
  std::string name, golden, address;
  std::vector<std::string> presses;  // as the browser table writes them
};

// The rows of the browser tests' page table: every golden page of the
// calculator, conversion and web tests that shows a screen as a user sees it.
std::vector<GoldenCase> GoldenCases() {
  std::vector<GoldenCase> cases;
  for (const auto& row : ReadTableRows(TALLYWICK_TESTS_DIR "/web/browser_pages.txt")) {
    cases.push_back({row[0], row[1], row[2], {row.begin() + 3, row.end()}});
  }
  return cases;
}

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenInShortWindow : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenInShortWindow, ShowsThePageWithoutItsRow24) {
  const GoldenCase& c = GetParam();
  TmuxSession session(ProgramWithAddress(c.address), kColumns, kShortRows);
  ASSERT_TRUE(session.WaitForRow(kShortRows, "                       *** Press any key")) << session.Dump();
  for (const std::string& written : c.presses) {
    if (const auto cell = ReadClick(written)) {
      session.SendBytes(SgrPress(cell->first, cell->second));  // rows above 24 are where they are
    } else {
      session.SendBytes(XtermBytesFor(ReadPress(written).View()));
    }
  }
  const Lines expected = WithoutRow24(GoldenText(TALLYWICK_TESTS_DIR "/" + c.golden));
  EXPECT_TRUE(session.WaitForScreen([&](const Lines& screen) { return screen == expected; }))
      << LineDifferences(expected, session.Screen(), "row");
}

INSTANTIATE_TEST_SUITE_P(GoldenPages, GoldenInShortWindow, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& case_info) {
                           std::string name = case_info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

class ShortWindow : public ::testing::Test {
 protected:
  explicit ShortWindow(int rows = kShortRows)
      : rows_(rows), session(run.Command("xterm-256color", TallywickPath()), kColumns, rows) {}

  void SetUp() override {
    ASSERT_TRUE(session.WaitForRow(rows_, "                       *** Press any key"))
        << session.Dump();
    session.SendKeys({"x"});
    ASSERT_TRUE(session.WaitForRow(1, "                             Calculator Program")) << session.Dump();
  }

  // Waits until the pane shows what the program on the scripted back-end
  // shows after `keys`, in the form a window of `rows` rows shows it.
  ::testing::AssertionResult ShowsAsAfter(const std::vector<KeyCode>& keys, int rows) {
    Lines expected = PageText(RunProgram(keys, {}).page);
    expected.resize(kRows);
    if (rows == kShortRows) expected = WithoutRow24(expected);
    if (session.WaitForScreen([&](const Lines& screen) { return screen == expected; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << LineDifferences(expected, session.Screen(), "row");
  }

  int rows_;
  RecordedRun run;
  TmuxSession session;
};

// Started in a window of 25 rows, whose modes it is to give back as found.
class WindowResizedTo24Rows : public ShortWindow {
 protected:
  WindowResizedTo24Rows() : ShortWindow(kRows) {}
};

// Row 22's legend acts where it is drawn; a press on terminal row 24 is on
// page row 25, whose footer stands for no key: nothing happens, no bell.
TEST_F(ShortWindow, ClicksFollowTheRowsAsShown) {
  session.SendBytes(SgrPress(kShortRows, 30));
  session.SendKeys({"4"});
  ASSERT_TRUE(ShowsAsAfter({"4"}, kShortRows));
  EXPECT_EQ(session.Format("#{window_bell_flag}"), "0");
  const std::vector<ZoneCase> zones = LegendZones();
  const auto conversions = std::find_if(zones.begin(), zones.end(), [](const ZoneCase& zone) {
    return zone.key == FKey(10) && zone.name.starts_with("Calculator");
  });
  ASSERT_NE(conversions, zones.end());
  ASSERT_EQ(conversions->row, 22);
  session.SendBytes(SgrPress(conversions->row, conversions->first_column));
  EXPECT_TRUE(session.WaitForScreen([](const Lines& l) {
    return l.size() > 1 && l[0].find("Conversion Program") != std::string::npos;
  })) << session.Dump();
}

// 80x25 to 80x24 and back in the middle of an entry: each size redraws in
// its own form, and the entry goes on where it was.
TEST_F(WindowResizedTo24Rows, AResizeBetween24And25RowsKeepsTheEntry) {
  ASSERT_TRUE(ShowsAsAfter({}, kRows));
  session.SendKeys({"1", "2"});
  ASSERT_TRUE(ShowsAsAfter({"1", "2"}, kRows));
  session.Resize(kColumns, kShortRows);
  ASSERT_TRUE(ShowsAsAfter({"1", "2"}, kShortRows));
  session.SendKeys({"3"});
  ASSERT_TRUE(ShowsAsAfter({"1", "2", "3"}, kShortRows));
  session.Resize(kColumns, kRows);
  ASSERT_TRUE(ShowsAsAfter({"1", "2", "3"}, kRows));
  session.SendKeys({"Enter"});
  EXPECT_TRUE(ShowsAsAfter({"1", "2", "3", "\r"}, kRows));
  session.SendKeys({"Escape"});
  const auto status = run.WaitForStatus();
  ASSERT_TRUE(status.has_value()) << session.Dump();
  EXPECT_EQ(*status, kExitNormal);
  EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
}

struct NoticeCase {
  const char* name;
  int columns, rows;
  const char* notice;
};

class NoticeInSmallWindow : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeInSmallWindow, NamesBothSizes) {
  const NoticeCase& c = GetParam();
  TmuxSession session(TallywickInPane(), c.columns, c.rows);
  EXPECT_TRUE(session.WaitForScreen([&](const Lines& screen) { return JoinedRows(screen) == c.notice; }))
      << session.Dump();
  // Made large enough, the window shows the title page.
  session.Resize(kColumns, kShortRows);
  EXPECT_TRUE(session.WaitForRow(kShortRows, "                       *** Press any key")) << session.Dump();
}

const NoticeCase kNotices[] = {
    {"OneColumnShort", 79, 24,
     "Tallywick needs a terminal of 80 x 24 or more; this one is 79 x 24. Please make it larger."},
    {"OneRowShort", 80, 23,
     "Tallywick needs a terminal of 80 x 24 or more; this one is 80 x 23. Please make it larger."},
};

INSTANTIATE_TEST_SUITE_P(Sizes, NoticeInSmallWindow, ::testing::ValuesIn(kNotices),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace tallywick::testing
