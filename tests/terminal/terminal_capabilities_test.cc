// What the output layer reads from terminal descriptions, and which
// terminals get REP.
#include "terminal/terminal_capabilities.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>

#include "terminal/repeat_support.h"

namespace tallywick {
namespace {

struct LookCase {
  const char* term;
  const char* reverse_on;
  const char* reverse_off;  // "": only all attributes off leaves reverse
  const char* all_off;
  const char* bright_on;
};

// Reverse video over the normal colours, left with ECMA-48's reverse-off
// where the description's rmso is exactly that; xterm-mono's rmso ends every
// attribute, screen's standout is italics, so neither is taken.
const LookCase kLooks[] = {
    {"xterm-256color", "\033[7m", "\033[27m", "\033(B\033[m\033[37m\033[40m", "\033[1m\033[97m"},
    {"linux", "\033[7m", "\033[27m", "\033[m\017\033[37m\033[40m", "\033[1m"},
    {"screen", "\033[7m", "", "\033[m\017\033[37m\033[40m", "\033[1m"},
    {"xterm-mono", "\033[7m", "", "\033[m", "\033[1m"},
};

class Looks : public ::testing::TestWithParam<LookCase> {};

TEST_P(Looks, AreTheDescriptionsOwnStrings) {
  const LookCase& c = GetParam();
  const TerminalCapabilities capabilities(c.term, STDERR_FILENO);
  EXPECT_EQ(capabilities.ReverseOn(), c.reverse_on);
  EXPECT_EQ(capabilities.ReverseOff(), c.reverse_off);
  EXPECT_EQ(capabilities.AllOff(), c.all_off);
  EXPECT_EQ(capabilities.BrightOn(), c.bright_on);
}

INSTANTIATE_TEST_SUITE_P(Terms, Looks, ::testing::ValuesIn(kLooks), [](const auto& case_info) {
  std::string name = case_info.param.term;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
});

// Three descriptions loaded at once, each filled in by its own rules.
TEST(Capabilities, MovesAndRepeatsAreFilledIn) {
  const TerminalCapabilities xterm("xterm-256color", STDERR_FILENO);
  const TerminalCapabilities tmux("tmux-256color", STDERR_FILENO);
  const TerminalCapabilities vt100("vt100", STDERR_FILENO);
  EXPECT_EQ(xterm.CursorTo(3, 0), "\033[4;1H");
  EXPECT_EQ(xterm.RowTo(20), "\033[21d");
  EXPECT_EQ(xterm.ColumnTo(52), "\033[53G");
  EXPECT_EQ(xterm.Right(1), "\033[C");
  EXPECT_EQ(xterm.Left(3), "\b\b\b");
  EXPECT_EQ(xterm.Repeat("x", 5), "x\033[4b");
  // A character of several bytes, then the repeat of the stand-in's string.
  EXPECT_EQ(xterm.Repeat("─", 5), "─\033[4b");
  EXPECT_TRUE(xterm.ErasesInBackground());
  EXPECT_FALSE(xterm.LastCellScrolls());
  // tmux's description has no rep (tmux repeats only ASCII anyway).
  EXPECT_EQ(tmux.Repeat("x", 5), std::nullopt);
  EXPECT_FALSE(tmux.ErasesInBackground());
  EXPECT_EQ(tmux.EraseCells(4), "");
  // vt100 paces its output with XON/XOFF: its padding ("$<5>") sends nothing.
  EXPECT_EQ(vt100.CursorTo(3, 0), "\033[4;1H");
  EXPECT_EQ(vt100.ReverseOn(), "\033[7m");
  EXPECT_EQ(vt100.LineDrawing('q'), 'q');
  EXPECT_EQ(vt100.Colours(), 0);
  EXPECT_EQ(vt100.RowTo(3), "");  // no vpa: rows are reached otherwise
}

TEST(Capabilities, AnUnknownDescriptionIsAnError) {
  EXPECT_THROW(TerminalCapabilities("no-such-terminal-type", STDERR_FILENO), std::exception);
}

struct RepeatCase {
  const char* name;
  const char* term;
  std::map<std::string, std::string> environment;
  bool repeats;
};

const RepeatCase kRepeats[] = {
    {"Xterm", "xterm-256color", {{"XTERM_VERSION", "XTerm(379)"}}, true},
    {"XtermTypeWithoutXterm", "xterm-256color", {}, false},
    {"XtermVersionEmpty", "xterm-256color", {{"XTERM_VERSION", ""}}, false},
    {"EmptyTmuxIsNoTmux", "xterm-256color", {{"XTERM_VERSION", "XTerm(379)"}, {"TMUX", ""}}, true},
    {"TmuxInsideXterm", "tmux-256color", {{"XTERM_VERSION", "XTerm(379)"}, {"TMUX", "/tmp/s,1,0"}}, false},
    {"ScreenInsideXterm", "xterm-256color", {{"XTERM_VERSION", "XTerm(379)"}, {"STY", "1.pts"}}, false},
    {"VteStartedFromXterm", "xterm-256color", {{"XTERM_VERSION", "XTerm(379)"}, {"VTE_VERSION", "7600"}}, false},
    {"KonsoleStartedFromXterm", "xterm-256color", {{"XTERM_VERSION", "XTerm(379)"}, {"KONSOLE_VERSION", "230800"}}, false},
    {"StStartedFromXterm", "st-256color", {{"XTERM_VERSION", "XTerm(379)"}}, false},
};

class RepeatSupport : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatSupport, OnlyXtermGetsRep) {
  const RepeatCase& c = GetParam();
  const auto variable = [&](const char* name) -> const char* {
    const auto found = c.environment.find(name);
    return found == c.environment.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(RepeatsEveryCharacter(c.term, variable), c.repeats);
}

INSTANTIATE_TEST_SUITE_P(Terminals, RepeatSupport, ::testing::ValuesIn(kRepeats),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace tallywick
