// The terminal resized to 40x10 and back in the middle of a calculator
// entry (tmux resizes the pane's terminal and signals the program, as a
// terminal emulator does): the notice shows while it is too small, a key
// typed meanwhile is dropped (never run blind later), and afterwards the
// whole page is back with the entry intact; Enter pushes it, and Esc still
// ends the program with the terminal given back.
#include <gtest/gtest.h>

#include <string>

#include "console/exit_status.h"
#include "tests/faults/program_in_tmux.h"
#include "tests/faults/program_on_pty.h"
#include "tests/terminal/recorded_run.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

constexpr int kXRow = 21;
constexpr int kLevel1Row = 15;

bool RowHas(const Lines& lines, int row, std::string_view text) {
  return static_cast<int>(lines.size()) >= row && lines[row - 1].find(text) != std::string::npos;
}

TEST(ResizeFault, AnEntrySurvivesATerminalTooSmallAndBack) {
  RecordedRun run;
  TmuxSession session(run.Command("xterm-256color", TallywickPath()));
  ASSERT_TRUE(ReachPlace(session, Place::kCalculator)) << session.Dump();
  session.SendKeys({"1", "2"});
  ASSERT_TRUE(session.WaitForScreen([](const Lines& l) { return RowHas(l, kXRow, "║    12.   "); }))
      << session.Dump();
  const Lines before = session.Screen();

  session.Resize(40, 10);
  ASSERT_TRUE(session.WaitForScreen([](const Lines& screen) {
    return JoinedRows(screen) ==
           "Tallywick needs a terminal of 80 x 24 or more; this one is 40 x 10. Please make it larger.";
  })) << session.Dump();
  session.SendKeys({"3"});
  session.Resize(80, 25);
  // Drawn whole again, as before the resize: the 3 was dropped.  (Text only: a
  // full redraw may erase blanks where the first drawing wrote them, which
  // looks the same but is captured differently.)
  EXPECT_TRUE(session.WaitForScreen([&](const Lines& after) { return after == before; }))
      << LineDifferences(before, session.Screen(), "row");
  session.SendKeys({"3"});
  ASSERT_TRUE(session.WaitForScreen([](const Lines& l) { return RowHas(l, kXRow, "║    123.  "); }))
      << session.Dump();

  session.SendKeys({"Enter"});
  EXPECT_TRUE(session.WaitForScreen([](const Lines& l) { return RowHas(l, kLevel1Row, "│ 1 │  123.  "); }))
      << session.Dump();
  session.SendKeys({"Escape"});
  const auto status = run.WaitForStatus();
  ASSERT_TRUE(status.has_value()) << session.Dump();
  EXPECT_EQ(*status, kExitNormal);
  EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
  EXPECT_EQ(session.Format("#{alternate_on}"), "0");
  EXPECT_EQ(session.Format("#{cursor_flag}"), "1");
}

}  // namespace
}  // namespace tallywick::testing
