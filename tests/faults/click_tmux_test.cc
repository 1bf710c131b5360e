// Clicks on a real terminal: mouse reports written into a tmux pane as raw
// bytes (tmux passes them on as a terminal sends them), each label acting as
// its key, in a window of 80x25 and in larger ones where the page is centred;
// and the terminal layer's own keys, Ctrl-L and Ctrl-Z.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/faults/program_in_tmux.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/zone_cases.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

// A mouse report on a terminal cell (row and column from 1).
std::string SgrReport(int button, int row, int column, bool press = true) {
  return "\033[<" + std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row) +
         (press ? "M" : "m");
}
std::string X10Press(int row, int column) {
  return std::string("\033[M") + static_cast<char>(32) + static_cast<char>(32 + column) + static_cast<char>(32 + row);
}

// The tmux names of the keys the cases type before a click.
std::string TmuxName(const KeyCode& key) {
  static const std::map<KeyCode, std::string> kNames = {
      {"\r", "Enter"}, {FKey(1), "F1"}, {FKey(9), "F9"}, {FKey(10), "F10"}};
  const auto named = kNames.find(key);
  return named != kNames.end() ? named->second : key;
}

class ClickInTmux : public ::testing::Test {
 protected:
  ClickInTmux() : session(TallywickInPane()) {}

  void SetUp() override { ASSERT_TRUE(ReachPlace(session, Place::kCalculator)) << session.Dump(); }

  void Type(const std::vector<KeyCode>& keys) {
    for (const KeyCode& key : keys) session.SendKeys({TmuxName(key)});
  }

  // Waits until the pane shows what the program on the scripted back-end
  // shows after `before` and `last`.
  // In a larger window of `rows`, the page centred.
  ::testing::AssertionResult ShowsAsAfter(const std::vector<KeyCode>& before, const std::vector<InputEvent>& last,
                                          int rows = 25, int columns = 80) {
    Lines expected = PageText(RunProgram(before, last).page, (rows - 25) / 2, (columns - 80) / 2);
    expected.resize(static_cast<std::size_t>(rows));
    if (session.WaitForScreen([&](const Lines& screen) { return screen == expected; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << LineDifferences(expected, session.Screen(), "row");
  }

  // Whether the pane has rung the bell since it started ("1") or not ("0").
  std::string BellRung() const { return session.Format("#{window_bell_flag}"); }

  TmuxSession session;
};

class LabelInTmux : public ClickInTmux, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(LabelInTmux, ALeftPressShowsWhatItsKeyShows) {
  const ZoneCase& c = GetParam();
  Type(c.before);
  // A click means what the screen showed when it was made: wait for it.
  ASSERT_TRUE(ShowsAsAfter(c.before, {}));
  session.SendBytes(SgrReport(0, c.row, c.first_column) + SgrReport(0, c.row, c.first_column, false));
  EXPECT_TRUE(ShowsAsAfter(c.before, {c.key}));
  // The bell goes with the frame: rung where the key is refused, else not.
  EXPECT_EQ(BellRung(), RunProgram(c.before, {c.key}).beeps > 0 ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Legends, LabelInTmux, ::testing::ValuesIn(LegendZones()),
                         [](const auto& case_info) { return case_info.param.name; });
INSTANTIATE_TEST_SUITE_P(MemoryBoxesAtAPrompt, LabelInTmux, ::testing::ValuesIn(MemoryBoxZones()),
                         [](const auto& case_info) { return case_info.param.name; });

const ZoneCase& ZoneFor(const KeyCode& key) {
  static const std::vector<ZoneCase> zones = LegendZones();
  for (const ZoneCase& zone : zones) {
    if (zone.key == key) return zone;
  }
  throw std::logic_error("no zone for the key");
}

const std::vector<KeyCode> kThreeEnterFour = {"3", "\r", "4"};

// A blank cell, a release, the wheel, the middle and the right button on
// "+": nothing, and the next keys are answered as if they had not been.
TEST_F(ClickInTmux, AnythingButALeftPressOnALabelDoesNothing) {
  Type(kThreeEnterFour);
  ASSERT_TRUE(ShowsAsAfter(kThreeEnterFour, {}));
  const ZoneCase& plus = ZoneFor("+");
  session.SendBytes(SgrReport(0, 24, 40) + SgrReport(0, plus.row, plus.first_column, false) +
                    SgrReport(64, plus.row, plus.first_column) + SgrReport(65, plus.row, plus.first_column) +
                    SgrReport(1, plus.row, plus.first_column) + SgrReport(2, plus.row, plus.first_column));
  session.SendKeys({"-"});
  EXPECT_TRUE(ShowsAsAfter(kThreeEnterFour, {"-"}));
  EXPECT_EQ(BellRung(), "0");
}

// tmux with set-clipboard on takes the program's clipboard sequence into a
// paste buffer (and passes it on to the terminal it runs in); the pane shows
// nothing new and rings no bell.
TEST_F(ClickInTmux, ARightPressOnAValueFillsTmuxsPasteBuffer) {
  session.SetServerOption("set-clipboard", "on");
  const std::vector<KeyCode> two_thirds = {"2", "\r", "3", "/"};
  Type(two_thirds);
  ASSERT_TRUE(ShowsAsAfter(two_thirds, {}));
  ASSERT_EQ(session.PasteBuffer(), "");
  session.SendBytes(SgrReport(2, 21, 60) + SgrReport(2, 21, 60, false));  // X
  EXPECT_TRUE(PollUntil([&] { return session.PasteBuffer() == "0.6666666666666667"; })) << session.PasteBuffer();
  session.SendBytes(SgrReport(2, 15, 70) + SgrReport(2, 15, 70, false));  // stack level 1
  EXPECT_TRUE(PollUntil([&] { return session.PasteBuffer() == "0"; })) << session.PasteBuffer();
  session.SendKeys({"5"});
  EXPECT_TRUE(ShowsAsAfter(two_thirds, {"5"}));
  EXPECT_EQ(BellRung(), "0");
}

// At a memory prompt X² is refused: clicked, it rings the bell as typed.
TEST_F(ClickInTmux, AClickedKeyTheStateRefusesRingsTheBell) {
  const std::vector<KeyCode> at_prompt = {"3", "\r", "4", FKey(1)};
  Type(at_prompt);
  ASSERT_TRUE(ShowsAsAfter(at_prompt, {}));
  ASSERT_EQ(BellRung(), "0");
  const ZoneCase& square = ZoneFor(FKey(3));
  session.SendBytes(SgrReport(0, square.row, square.first_column));
  ASSERT_EQ(RunProgram(at_prompt, {FKey(3)}).beeps, 1);
  EXPECT_TRUE(PollUntil([&] { return BellRung() == "1"; }));
  EXPECT_TRUE(ShowsAsAfter(at_prompt, {FKey(3)}));
}

TEST_F(ClickInTmux, TheX10FormActsAsWell) {
  Type(kThreeEnterFour);
  ASSERT_TRUE(ShowsAsAfter(kThreeEnterFour, {}));
  const ZoneCase& plus = ZoneFor("+");
  session.SendBytes(X10Press(plus.row, plus.first_column));
  EXPECT_TRUE(ShowsAsAfter(kThreeEnterFour, {"+"}));
}

// Centred: 100x30 puts the page 10 columns in and 2 rows down; a resize from
// 80x25 to 120x40 20 columns in and 7 rows down.  Clicks go through the same
// offsets.
TEST_F(ClickInTmux, TheLargerWindowShowsThePageCentredAndClicksFollowIt) {
  const ZoneCase& plus = ZoneFor("+");
  std::vector<KeyCode> typed;
  for (const auto& [columns, rows] : {std::pair{100, 30}, std::pair{120, 40}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    const int row_offset = (rows - 25) / 2, column_offset = (columns - 80) / 2;
    session.Resize(columns, rows);
    EXPECT_TRUE(ShowsAsAfter(typed, {}, rows, columns));
    Type(kThreeEnterFour);
    typed.insert(typed.end(), kThreeEnterFour.begin(), kThreeEnterFour.end());
    ASSERT_TRUE(ShowsAsAfter(typed, {}, rows, columns));
    session.SendBytes(SgrReport(0, row_offset + plus.row, column_offset + plus.first_column));
    typed.push_back("+");
    EXPECT_TRUE(ShowsAsAfter(typed, {}, rows, columns));
    session.Resize(80, 25);
    ASSERT_TRUE(ShowsAsAfter(typed, {}));
  }
}

// Ctrl-L draws the page again over text another program wrote on the
// terminal; no key reaches the screen.
TEST_F(ClickInTmux, CtrlLRedrawsThePageExactly) {
  session.SendKeys({"1", "2"});
  ASSERT_TRUE(ShowsAsAfter({"1", "2"}, {}));
  session.WriteToTerminal("\033[2J\033[5;5Hsomething else was here");
  ASSERT_TRUE(session.WaitForScreen([](const Lines& l) { return l.size() > 4 && l[4].find("something") != std::string::npos; }));
  session.SendKeys({"C-l"});
  EXPECT_TRUE(ShowsAsAfter({"1", "2"}, {}));
}

// Ctrl-Z in an interactive shell stops the program with the terminal given
// back; after fg it shows the half-typed entry again, and Enter pushes it.
// Run by the shell itself, or through a script whose shell is then the
// program's parent in the job's own group.
class SuspendKeyTest : public ::testing::TestWithParam<bool> {};

TEST_P(SuspendKeyTest, CtrlZThenFgKeepsAHalfTypedEntry) {
  const bool through_script = GetParam();
  TmuxSession session(PaneCommand("xterm-256color", "PS1='$ ' bash --norc --noprofile -i"));
  ASSERT_TRUE(session.WaitForRow(1, "$")) << session.Dump();
  const std::string program = ShellQuote(TallywickPath());
  // "; :" keeps the script's shell from running the program in its own place.
  session.SendKeys({through_script ? "sh -c " + ShellQuote(program + "; :") : program, "Enter"});
  ASSERT_TRUE(ReachPlace(session, Place::kCalculator)) << session.Dump();
  session.SendKeys({"1", "2"});
  const Lines typed = PageText(RunProgram({"1", "2"}, {}).page);
  ASSERT_TRUE(session.WaitForScreen([&](const Lines& l) { return l == typed; })) << session.Dump();
  session.SendKeys({"C-z"});
  EXPECT_TRUE(session.WaitForScreen([](const Lines& l) {
    return std::any_of(l.begin(), l.end(), [](const std::string& row) { return row.find("Stopped") != std::string::npos; });
  })) << session.Dump();
  EXPECT_EQ(session.Format("#{alternate_on} #{mouse_standard_flag} #{cursor_flag}"), "0 0 1");
  session.SendKeys({"fg", "Enter"});
  EXPECT_TRUE(session.WaitForScreen([&](const Lines& l) { return l == typed; })) << session.Dump();
  EXPECT_EQ(session.Format("#{mouse_standard_flag}"), "1");
  session.SendKeys({"Enter"});
  const Lines pushed = PageText(RunProgram({"1", "2", "\r"}, {}).page);
  EXPECT_TRUE(session.WaitForScreen([&](const Lines& l) { return l == pushed; })) << session.Dump();
}

INSTANTIATE_TEST_SUITE_P(Started, SuspendKeyTest, ::testing::Bool(),
                         [](const auto& case_info) { return case_info.param ? "ThroughAScript" : "ByTheShell"; });

}  // namespace
}  // namespace tallywick::testing
