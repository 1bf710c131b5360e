// The terminal back-end on a real terminal (tmux), driven through keyshow:
// the terminal given back on every way out, stop and continue, a terminal too
// small, colours and characters.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "console/exit_status.h"
#include "tests/terminal/recorded_run.h"
#include "tests/terminal/subprocess.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

const std::string kKeyshow = KEYSHOW_PATH;

// `stty -a` of a terminal, read from outside.
std::string TerminalModes(const std::string& tty) {
  return RunCommand({"stty", "-a", "-F", tty}).out;
}

// The terminals whose descriptions have no alternate screen, and no way to
// hide the cursor.
bool HasAlternateScreen(const std::string& term) { return term != "linux" && term != "vt100"; }
bool CanHideCursor(const std::string& term) { return term != "vt100" && term != "xterm-mono"; }
// The console's kmous is a mouse daemon's; vt100 has none.
bool ReportsMouse(const std::string& term) { return term != "linux" && term != "vt100"; }

// keyshow started through the recording script, its first screen shown.
class RecordedKeyshow : public ::testing::Test {
 protected:
  void Start(const std::string& term, const std::string& lang = "C.UTF-8") {
    StartCommand(term, run_.Command(term, kKeyshow, lang));
  }
  void StartCommand(const std::string& term, const std::string& command) {
    alternate_screen_ = HasAlternateScreen(term);
    session_ = std::make_unique<TmuxSession>(command);
    ASSERT_TRUE(session_->WaitForRowToBe(2, "COUNT 0")) << session_->Dump();
    ASSERT_EQ(session_->Format("#{alternate_on}"), alternate_screen_ ? "1" : "0");
    ASSERT_EQ(MouseFlags(), ReportsMouse(term) ? "1 1" : "0 0");
    if (CanHideCursor(term)) {
      ASSERT_EQ(session_->Format("#{cursor_flag}"), "0");
    }
    ASSERT_EQ(session_->Format("#{keypad_flag}"), "0");  // numeric keypad: digits stay digits
  }

  // Button reports asked for, and in the SGR form: "1 1".
  std::string MouseFlags() const { return session_->Format("#{mouse_standard_flag} #{mouse_sgr_flag}"); }

  // The program has ended with `status` and left the terminal as it found it:
  // the same modes, the main screen back, the cursor shown, the keypad in
  // numeric mode, no mouse reports.
  void ExpectEndedAndRestored(int status) {
    const auto ended = run_.WaitForStatus();
    ASSERT_TRUE(ended.has_value()) << session_->Dump();
    EXPECT_EQ(*ended, status);
    EXPECT_EQ(run_.SttyAfter(), run_.SttyBefore());
    if (alternate_screen_) {
      // The main screen is back as it was.
      EXPECT_TRUE(session_->WaitForRowToBe(1, "BEFORE RUN")) << session_->Dump();
    } else {
      // Nothing of the page is left: the pane holds only what the shell
      // printed after the end (its report of a signal, then the script's
      // line), from the top left.
      const std::string after = "AFTER RUN " + std::to_string(status);
      EXPECT_TRUE(session_->WaitForScreen([&](const Lines& l) { return HoldsOnlyShellLines(l, after); }))
          << session_->Dump();
    }
    EXPECT_EQ(session_->Format("#{alternate_on}"), "0");
    EXPECT_EQ(session_->Format("#{cursor_flag}"), "1");
    EXPECT_EQ(session_->Format("#{keypad_flag}"), "0");
    EXPECT_EQ(MouseFlags(), "0 0");
  }

  RecordedRun run_;
  std::unique_ptr<TmuxSession> session_;
  bool alternate_screen_ = true;
};

class NormalEndTest : public RecordedKeyshow, public ::testing::WithParamInterface<const char*> {};

TEST_P(NormalEndTest, TerminalIsGivenBackAsFound) {
  Start(GetParam());
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

INSTANTIATE_TEST_SUITE_P(Terms, NormalEndTest,
                         ::testing::Values("xterm-256color", "screen-256color", "linux", "vt100",
                                           "rxvt-unicode-256color"),
                         [](const auto& case_info) { return TermTestName(case_info.param); });

class SignalTest : public RecordedKeyshow, public ::testing::WithParamInterface<int> {};

// Ending and crash signals give the terminal back and then take their default
// action: the shell sees 128 + the signal's number.
TEST_P(SignalTest, TerminalIsGivenBackAndTheSignalTakesEffect) {
  Start("xterm-256color");
  const auto pid = run_.WaitForPid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_EQ(kill(*pid, GetParam()), 0);
  ExpectEndedAndRestored(128 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EndingAndCrashSignals, SignalTest,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS,
                                           SIGFPE, SIGILL, SIGABRT),
                         [](const auto& case_info) { return std::string(sigabbrev_np(case_info.param)); });

// Where there is no alternate screen, an ending signal and a crash leave the
// screen clean as Esc does.
struct CleanEndCase {
  const char* term;
  int signal;
};

void PrintTo(const CleanEndCase& c, std::ostream* os) { *os << c.term << " " << sigabbrev_np(c.signal); }

class CleanEndTest : public RecordedKeyshow, public ::testing::WithParamInterface<CleanEndCase> {};

TEST_P(CleanEndTest, ASignalLeavesOnlyTheShellsLines) {
  Start(GetParam().term);
  const auto pid = run_.WaitForPid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_EQ(kill(*pid, GetParam().signal), 0);
  ExpectEndedAndRestored(128 + GetParam().signal);
}

INSTANTIATE_TEST_SUITE_P(WithoutAlternateScreen, CleanEndTest,
                         ::testing::Values(CleanEndCase{"linux", SIGTERM}, CleanEndCase{"vt100", SIGXCPU},
                                           CleanEndCase{"linux", SIGSEGV}),
                         [](const auto& case_info) {
                           return TermTestName(case_info.param.term) + "_" + sigabbrev_np(case_info.param.signal);
                         });

// The handlers run on a stack of their own: a program whose stack has run
// out still gives the terminal back, and dies by SIGSEGV.
TEST_F(RecordedKeyshow, AStackOverflowStillGivesTheTerminalBack) {
  alternate_screen_ = true;
  StartCommand("xterm-256color", run_.Command("xterm-256color", std::vector<std::string>{kKeyshow, "--overflow-stack"}));
  session_->SendKeys({"a"});
  ExpectEndedAndRestored(128 + SIGSEGV);
}

// Stopped, the program gives the terminal back; continued, it takes it over
// again, in raw mode, and redraws all of it.
TEST_F(RecordedKeyshow, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  StartCommand("xterm-256color", run_.CommandAsJob("xterm-256color", kKeyshow));
  const std::string tty = session_->Format("#{pane_tty}");
  EXPECT_NE(TerminalModes(tty).find("-icanon"), std::string::npos);
  session_->SendKeys({"a"});
  ASSERT_TRUE(session_->WaitForRowToBe(2, "COUNT 1")) << session_->Dump();
  const auto pid = run_.WaitForPid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_EQ(kill(*pid, SIGTSTP), 0);
  EXPECT_TRUE(PollUntil([&] { return session_->Format("#{alternate_on}") == "0"; }));
  EXPECT_EQ(session_->Format("#{cursor_flag}"), "1");
  EXPECT_EQ(MouseFlags(), "0 0");
  EXPECT_EQ(TerminalModes(tty), run_.SttyBefore());
  ASSERT_EQ(kill(*pid, SIGCONT), 0);
  // Entering the alternate screen again clears it: all must be drawn anew.
  EXPECT_TRUE(session_->WaitForRowToBe(3, "NORMAL REVERSE BRIGHT")) << session_->Dump();
  EXPECT_EQ(session_->Screen()[1], "COUNT 1");
  EXPECT_EQ(session_->Format("#{alternate_on}"), "1");
  EXPECT_EQ(session_->Format("#{cursor_flag}"), "0");
  EXPECT_EQ(MouseFlags(), "1 1");
  session_->SendKeys({"b"});  // one byte, no Enter: raw mode is back
  EXPECT_TRUE(session_->WaitForRowToBe(1, "KEY 98")) << session_->Dump();
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

// A stop the program cannot catch: continued, it puts raw mode back (the
// shell may have changed the modes meanwhile) and redraws all.
TEST_F(RecordedKeyshow, ContinueAfterAnUncatchableStopRestoresRawModeAndScreen) {
  Start("xterm-256color");
  const std::string tty = session_->Format("#{pane_tty}");
  const auto pid = run_.WaitForPid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_EQ(kill(*pid, SIGSTOP), 0);
  ASSERT_EQ(RunCommand({"stty", "-F", tty, "sane"}).ExitStatus(), 0);
  session_->WriteToTerminal("\033[2Jsomething else was here");
  ASSERT_EQ(kill(*pid, SIGCONT), 0);
  EXPECT_TRUE(session_->WaitForRowToBe(3, "NORMAL REVERSE BRIGHT")) << session_->Dump();
  EXPECT_TRUE(PollUntil([&] { return TerminalModes(tty).find("-icanon") != std::string::npos; }));
  session_->SendKeys({"x"});
  EXPECT_TRUE(session_->WaitForRowToBe(1, "KEY 120")) << session_->Dump();
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

// Keys typed while the notice shows are dropped, not kept to run blind once
// the window is large enough.
TEST_F(RecordedKeyshow, ATerminalTooSmallShowsANoticeAndDropsKeys) {
  Start("xterm-256color");
  session_->Resize(60, 20);
  ASSERT_TRUE(session_->WaitForScreen([](const Lines& screen) {
    return JoinedRows(screen) ==
           "Tallywick needs a terminal of 80 x 24 or more; this one is 60 x 20. Please make it larger.";
  })) << session_->Dump();
  session_->SendKeys({"a"});
  session_->SendKeys({"F1"});
  session_->Resize(80, 25);
  ASSERT_TRUE(session_->WaitForRowToBe(3, "NORMAL REVERSE BRIGHT")) << session_->Dump();  // redrawn in full
  session_->SendKeys({"b"});
  EXPECT_TRUE(session_->WaitForScreen([](const Lines& screen) {
    return screen.size() > 5 && screen[1] == "COUNT 1" && screen[5] == "1 KEY 98";
  })) << session_->Dump();
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

// Where the cursor cannot be hidden it stands on the page's last cell, after
// the first frame and after every one since.
TEST_F(RecordedKeyshow, ACursorThatCannotBeHiddenIsParkedOnTheLastCell) {
  Start("xterm-mono");
  const auto parked = [&] { return session_->Format("#{cursor_flag} #{cursor_y} #{cursor_x}") == "1 24 79"; };
  EXPECT_TRUE(PollUntil(parked)) << session_->Format("#{cursor_flag} #{cursor_y} #{cursor_x}");
  session_->SendKeys({"a"});
  ASSERT_TRUE(session_->WaitForRowToBe(1, "KEY 97")) << session_->Dump();
  EXPECT_TRUE(PollUntil(parked)) << session_->Format("#{cursor_flag} #{cursor_y} #{cursor_x}");
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

// Row 3 of keyshow: "NORMAL " in 7 on 0, "REVERSE" in 0 on 7, " BRIGHT" in 15 on 0.
struct ColourCase {
  const char* term;
  const char* reverse;  // sent between "NORMAL " and "REVERSE"
  const char* bright;   // sent between "REVERSE" and " BRIGHT"
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.term; }

class ColourTest : public RecordedKeyshow, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTest, TheThreeCombinationsLookRight) {
  Start(GetParam().term);
  // Row 3 is complete once its last word shows (the frame may be half drawn).
  std::string row;
  EXPECT_TRUE(PollUntil([&] {
    row = session_->ScreenWithAttributes()[2];
    return row.find(" BRIGHT") != std::string::npos;
  })) << row;
  const std::size_t normal = row.find("NORMAL ");
  const std::size_t reverse = row.find("REVERSE");
  const std::size_t bright = row.find(" BRIGHT");
  ASSERT_TRUE(normal < reverse && reverse < bright && bright != std::string::npos) << row;
  EXPECT_NE(row.substr(normal, reverse - normal).find(GetParam().reverse), std::string::npos) << row;
  EXPECT_NE(row.substr(reverse, bright - reverse).find(GetParam().bright), std::string::npos) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, ColourTest,
    ::testing::Values(
        // 256 colours: reverse video over the normal colours, and bright
        // white (colour 15) with bold, so that both stand out where colours
        // are off.
        ColourCase{"xterm-256color", "\033[7m", "\033[0;1m\033[97m\033[40m"},
        // 8 colours: bright white is white and bold.
        ColourCase{"linux", "\033[7m", "\033[0;1m\033[37m\033[40m"},
        // No colours: reverse and bold.
        ColourCase{"vt100", "\033[7m", "\033[0;1m"}),
    [](const auto& case_info) { return TermTestName(case_info.param.term); });

// Row 4 of keyshow: ╔═╗║┌─┐│±►◄↑→←√ⁿ² (code page 437).
TEST_F(RecordedKeyshow, CodePage437IsShownAsUnicodeInAUtf8Locale) {
  Start("xterm-256color");
  EXPECT_TRUE(session_->WaitForRowToBe(4, "╔═╗║┌─┐│±►◄↑→←√ⁿ²")) << session_->Dump();
}

// Without UTF-8: single lines from the line-drawing set (shifted in with SO),
// ± from it too, and ASCII for the arrows, √, ⁿ and ².
TEST_F(RecordedKeyshow, CodePage437UsesLineDrawingAndAsciiElsewhere) {
  Start("xterm-256color", "C");
  EXPECT_TRUE(PollUntil([&] {
    return session_->ScreenWithAttributes()[3].find("\016lqkxlqkxg\017><^><Vn2") != std::string::npos;
  })) << session_->ScreenWithAttributes()[3];
}

// A TERM whose description is missing: the closest one is used and the
// program runs.
TEST_F(RecordedKeyshow, AMissingDescriptionFallsBackAndRuns) {
  Start("xterm-no-such-variant");
  session_->SendKeys({"S-F2"});
  EXPECT_TRUE(session_->WaitForRowToBe(1, "KEY 0;85")) << session_->Dump();
  session_->SendKeys({"q", "q"});
  ExpectEndedAndRestored(kExitNormal);
}

TEST(UnusableTerminalTest, ATerminalThatCannotPlaceTheCursorIsAClearError) {
  RecordedRun run;
  TmuxSession session(run.Command("dumb", kKeyshow));
  const auto status = run.WaitForStatus();
  ASSERT_TRUE(status.has_value()) << session.Dump();
  EXPECT_EQ(*status, kExitUsage);
  EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
  EXPECT_TRUE(session.WaitForRowToBe(2, "keyshow: the terminal type 'dumb' cannot place the cursor"))
      << session.Dump();
}

}  // namespace
}  // namespace tallywick::testing
