#include "terminal/terminal_description.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "terminal/terminal_error.h"

namespace tallywick {
namespace {

using Names = std::vector<std::string>;

TEST(DescriptionCandidatesTest, TermFirstThenTheClosestCommonEntry) {
  EXPECT_EQ(DescriptionCandidates("xterm-kitty"), (Names{"xterm-kitty", "xterm-256color", "ansi"}));
  EXPECT_EQ(DescriptionCandidates("xterm-256color"), (Names{"xterm-256color", "ansi"}));
  EXPECT_EQ(DescriptionCandidates("alacritty"), (Names{"alacritty", "ansi"}));
  EXPECT_EQ(DescriptionCandidates("st-256color"), (Names{"st-256color", "xterm-256color", "ansi"}));
  EXPECT_EQ(DescriptionCandidates("stterm"), (Names{"stterm", "xterm-256color", "ansi"}));
  EXPECT_EQ(DescriptionCandidates("ansi"), (Names{"ansi"}));
  EXPECT_EQ(DescriptionCandidates(""), (Names{"ansi"}));
}

// A mark such as $<2> is a terminfo delay, meant for the library's output routine; written out
// directly it would show as text. The second case has the mark in front and with the * and /
// flags.
TEST(WithoutPaddingTest, PaddingIsTakenOut) {
  EXPECT_EQ(WithoutPadding("\033[7m$<2>"), "\033[7m");
  EXPECT_EQ(WithoutPadding("$<5*/>\033[m\033[?25h"), "\033[m\033[?25h");
  EXPECT_EQ(WithoutPadding("\033[?1049l"), "\033[?1049l");
  EXPECT_EQ(WithoutPadding("a$<b"), "a$<b");  // not closed: kept as it is
}

// These entries ship with ncurses-base, so every machine has them.
TEST(ChooseDescriptionTest, UsesTermWhereItsEntryExists) {
  const TerminalDescription chosen = ChooseDescription("xterm-256color", STDOUT_FILENO);
  EXPECT_EQ(chosen.name, "xterm-256color");
  EXPECT_NE(chosen.leave.find("\033[?1049l"), std::string::npos);  // alternate screen left
  EXPECT_NE(chosen.leave.find("\033[?25h"), std::string::npos);    // cursor shown
}

// Where there is no alternate screen to leave, the screen is cleared and the
// cursor put at the top left instead; where there is one, nothing is cleared.
TEST(ChooseDescriptionTest, ClearsAtTheEndOnlyWithoutAnAlternateScreen) {
  constexpr char kClear[] = "\033[H\033[J";
  const struct {
    const char* term;
    bool cleared;
  } cases[] = {
      {"xterm-256color", false}, {"tmux-256color", false}, {"screen-256color", false},
      {"linux", true},           {"vt100", true},          {"ansi", true},
  };
  for (const auto& c : cases) {
    const TerminalDescription chosen = ChooseDescription(c.term, STDOUT_FILENO);
    EXPECT_EQ(chosen.clear_at_end, c.cleared ? kClear : "") << c.term;
    EXPECT_EQ(chosen.leave.ends_with(kClear), c.cleared) << c.term;
    EXPECT_EQ(chosen.leave.find("$<"), std::string::npos) << c.term << ": padding left in";
  }
}

// The first candidate with an entry wins: an unknown xterm variant still gets xterm-256color,
// while an unrelated or empty name goes straight to ansi.
TEST(ChooseDescriptionTest, FallsBackWhereTheEntryIsMissing) {
  EXPECT_EQ(ChooseDescription("xterm-no-such-variant", STDOUT_FILENO).name, "xterm-256color");
  EXPECT_EQ(ChooseDescription("no-such-terminal", STDOUT_FILENO).name, "ansi");
  EXPECT_EQ(ChooseDescription("", STDOUT_FILENO).name, "ansi");
}

// A known family overrides has_kmous in both directions: st is wanted without it, linux is refused
// with it. For konsole and vt100 the flag decides. The name st52 shows that sharing the first
// letters is not enough to belong to a family.
TEST(WantsMouseReportsTest, ByTheTypesFamilyElseByTheEntrysKmous) {
  const struct {
    const char* term;
    bool has_kmous;
    bool wanted;
  } cases[] = {
      {"xterm", false, true},           {"xterm-256color", true, true},
      {"rxvt-unicode-256color", true, true}, {"st-256color", false, true},
      {"st", false, true},              {"stterm-256color", false, true},
      {"tmux-256color", false, true},   {"screen", false, true},
      {"screen.xterm-256color", false, true},
      {"konsole", true, true},          {"vt100", false, false},
      {"ansi", false, false},           {"st52", false, false},  // an Atari ST, not st
      {"linux", true, false},           {"linux-16color", true, false},
      {"hurd", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WantsMouseReports(c.term, c.has_kmous), c.wanted) << c.term;
  }
}

// The xterm family's entries list the mouse report; the console's kmous is
// a mouse daemon's, which the rule above leaves out.
TEST(ChooseDescriptionTest, ReadsWhetherTheEntryListsTheMouse) {
  EXPECT_TRUE(ChooseDescription("xterm-256color", STDOUT_FILENO).has_mouse);
  EXPECT_FALSE(ChooseDescription("vt100", STDOUT_FILENO).has_mouse);
}

TEST(ChooseDescriptionTest, ATerminalThatCannotPlaceTheCursorIsAnError) {
  // The entry for dumb has no cursor addressing, and this must surface as an error naming the
  // type, not as a quiet fallback to ansi. FAIL records the failure and returns from the test, so
  // it never reaches the handler below.
  try {
    ChooseDescription("dumb", STDOUT_FILENO);
    FAIL() << "no error for TERM=dumb";
  } catch (const TerminalError& error) {
    EXPECT_STREQ(error.what(), "the terminal type 'dumb' cannot place the cursor");
  }
}

}  // namespace
}  // namespace tallywick
