// The menu and the four entries: accepted keys, beeps, echoes, limits,
// Backspace, Enter, Esc, Ctrl-C, extended keys and F10.
#include <gtest/gtest.h>

#include "keys/key_code.h"
#include "tests/conversion/conversion_fixture.h"
#include "tests/support/case_name.h"

namespace tallywick {
namespace {

// These are strings rather than chars so that a literal can be joined to them: "1" + kEnter makes
// a longer string, while "1" plus a char would only move a pointer.
const std::string kBackspace(1, keychar::kBackspace);
const std::string kEnter(1, keychar::kEnter);
const std::string kEscape(1, keychar::kEscape);
const std::string kCtrlC(1, keychar::kCtrlC);

// --- echoes and refused keys ---------------------------------------------------

struct EchoCase {
  const char* name;
  // The first character picks the base: 1 decimal, 2 hexadecimal, 3 binary, 4 octal. In "11048"
  // only 1048 is typed as the number.
  std::string keys;  // the menu choice, then the keys of the entry (no Enter)
  int column;        // where the echo starts on row 10
  std::string echo;  // the echo, followed by blanks up to column 77
  // Counts refused characters only; a valid digit typed past the length limit is dropped without a
  // beep.
  int beeps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EchoCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class EntryEcho : public ConversionFixture, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(EntryEcho, ShowsTheTextTypedSoFar) {
  const EchoCase& c = GetParam();
  // The script runs out inside the entry, because no Enter is typed, so the echo is still on the
  // page when Run returns.
  Run(c.keys);
  // Reading on to column 77 also catches leftovers to the right of the echo. From column 56 that
  // is 78 - 56 = 22 cells, from column 54 it is 24.
  EXPECT_EQ(Text(10, c.column, 77), Padded(c.echo, 78 - c.column));
  EXPECT_EQ(backend.Beeps(), c.beeps);
}

// The echo is the formatted number, not the keys. Each leading zero widens it by a blank: "1007"
// types 0, 0, 7 and gives three blanks before "7.", where a lone digit has one. In "1-+a-" only
// the first minus is kept, so '+', 'a' and the second minus make three beeps.
INSTANTIATE_TEST_SUITE_P(Decimal, EntryEcho, ::testing::Values(
    EchoCase{"one", "11", 56, " 1.", 0},
    EchoCase{"separator", "11048", 56, " 1,048.", 0},
    EchoCase{"seven_digits", "11048575", 56, " 1,048,575.", 0},
    EchoCase{"eighth_dropped_silently", "110485759", 56, " 1,048,575.", 0},
    EchoCase{"negative", "1-3", 56, " -3.", 0},
    EchoCase{"minus_alone", "1-", 56, "-", 0},
    EchoCase{"minus_only_first", "11-", 56, " 1.", 1},
    EchoCase{"plus_letter_second_minus", "1-+a-", 56, "-", 3},
    EchoCase{"leading_zeros_widen", "1007", 56, "   7.", 0}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Refused keys leave the text alone and the entry goes on: in "41897" the 8 and the 9 beep, and 1
// and 7 remain as 17.
INSTANTIATE_TEST_SUITE_P(Octal, EntryEcho, ::testing::Values(
    EchoCase{"separators", "41234567", 56, " 1,234,567.", 0},
    EchoCase{"leading_zeros", "40017", 56, "    17.", 0},
    EchoCase{"eighth_dropped_silently", "412345670", 56, " 1,234,567.", 0},
    EchoCase{"eight_and_nine_beep", "41897", 56, " 17.", 2},
    EchoCase{"no_minus", "4-1", 56, " 1.", 1}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Letters keep the case they were typed in. '@' and '`' stand directly before 'A' and 'a' in
// ASCII, and 'G' and 'g' directly after 'F' and 'f', so the four beeps check both ends of both
// letter ranges.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, EntryEcho, ::testing::Values(
    EchoCase{"as_typed", "2aB9f", 56, "aB9f", 0},
    EchoCase{"sixth_dropped_silently", "2abcdef", 56, "abcde", 0},
    EchoCase{"beyond_f_and_before_a_beep", "21Gg@`", 56, "1", 4}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The echo starts at column 54, over the last character of the prompt.
INSTANTIATE_TEST_SUITE_P(Binary, EntryEcho, ::testing::Values(
    EchoCase{"grouped", "3101010", 54, "1010 10", 0},
    EchoCase{"twenty_digits", "3" + std::string(20, '1'), 54, Repeat("1111 ", 5), 0},
    EchoCase{"twenty_first_dropped", "3" + std::string(21, '1'), 54, Repeat("1111 ", 5), 0},
    EchoCase{"a_two_beeps", "312", 54, "1", 1}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Twenty digits end in a blank at column 78, beyond the menu's blanking.
TEST_F(ConversionFixture, TwentyBinaryDigitsReachColumn78) {
  Run("3" + std::string(20, '0'));
  // Five groups of "0000 " fill columns 54 to 78, and column 79 must still hold the box's border.
  // The EntryEcho cases stop at column 77, where Padded cuts the 25-character echo to 24, so the
  // last blank is checked only here.
  EXPECT_EQ(Text(10, 54, 79), Repeat("0000 ", 5) + "\xB3");
}

// --- prompts -------------------------------------------------------------------

struct PromptCase {
  const char* name;
  char choice;
  // Each prompt is 44 characters long. From column 12 it ends at 55, just before an echo at 56;
  // the binary one starts at 11 and ends at 54, the cell where its echo begins.
  int column;
  std::string_view prompt;
};

class EntryPromptTest : public ConversionFixture, public ::testing::WithParamInterface<PromptCase> {};

// The prompt replaces " Enter Choice "; the rest of row 10 inside the box is blank.
TEST_P(EntryPromptTest, StandsOnRow10) {
  const PromptCase& c = GetParam();
  Run(std::string(1, c.choice));
  const std::string row = Text(10, 1, 80);
  // Builds all 80 cells: border in column 1, blanks up to the prompt, the prompt, blanks through
  // column 78, border in 79 and a blank in 80. For decimal the counts are 1 + 10 + 44 + 23 + 2 =
  // 80.
  const std::string expected = "\xB3" + std::string(c.column - 2, ' ') + std::string(c.prompt) +
                               std::string(79 - c.column - c.prompt.size(), ' ') + "\xB3 ";
  EXPECT_EQ(row, expected);
  // The menu prompt shown here before was in reverse, so a cell that got the right character but
  // kept the old attribute fails here.
  for (int col = 2; col <= 78; ++col) ASSERT_EQ(AttributeAt(10, col), kNormalAttribute) << col;
}

INSTANTIATE_TEST_SUITE_P(All, EntryPromptTest, ::testing::Values(
    PromptCase{"Decimal", '1', 12, "Enter Decimal Number (-32,768 to 1,048,575)."},
    PromptCase{"Hexadecimal", '2', 12, "Enter Hexadecimal Number (0 to FFFFF). . . ."},
    PromptCase{"Binary", '3', 11, "Enter Binary Number (20 Digits Max). . . . ."},
    PromptCase{"Octal", '4', 12, "Enter Octal Number (0 to 3,777,777). . . . ."}),
    testing::ByCaseName());

// --- Backspace and Enter -----------------------------------------------------------

TEST_F(ConversionFixture, BackspaceInADecimalEntryBlanksTheWholeEcho) {
  Run("1-12345" + kBackspace);
  // Removing the 5 turns -12,345 into -1,234: the separator moves and the echo gets one cell
  // shorter, so erasing just the last character would leave a wrong text.
  EXPECT_EQ(Text(10, 56, 77), Padded(" -1,234.", 22));
  // The entry text holds the bare sign and digits; separators, padding and the final point exist
  // only in the echo.
  EXPECT_EQ(conversion.Entry().conv_entry_text, "-1234");
}

TEST_F(ConversionFixture, BackspaceInAnOctalEntryBlanksTheWholeEcho) {
  Run("41234" + kBackspace);
  EXPECT_EQ(Text(10, 56, 77), Padded(" 123.", 22));
}

TEST_F(ConversionFixture, BackspaceInAHexEntryErasesTheLastCharacter) {
  Run("2abc" + kBackspace + "d");
  EXPECT_EQ(Text(10, 56, 77), Padded("abd", 22));
  EXPECT_EQ(conversion.Entry().conv_entry_text, "abd");
}

TEST_F(ConversionFixture, BackspaceInABinaryEntryRegroups) {
  Run("310101" + kBackspace);
  // Five digits show as "1010 1". With the last one gone the blank that closes the full group
  // stays.
  EXPECT_EQ(Text(10, 54, 77), Padded("1010 ", 24));
}

TEST_F(ConversionFixture, BackspaceOverALimitDropsTheLastKeptCharacter) {
  Run("2abcdef" + kBackspace + kEnter);
  // The f was never stored, so Backspace removes the e from "abcde", and Enter then converts
  // "abcd".
  EXPECT_EQ(conversion.State().hex_text, "abcd");
}

// An entry whose text becomes empty ends with no conversion: the menu prompt
// is back and the other texts keep the number before.
struct AbandonCase {
  const char* name;
  // Typed after 255 has been converted, so there are earlier texts and results that an abandoned
  // entry could damage.
  std::string keys;
};

void PrintTo(const AbandonCase& c, std::ostream* os) { *os << c.name; }

class AbandonedEntry : public ConversionFixture, public ::testing::WithParamInterface<AbandonCase> {};

TEST_P(AbandonedEntry, ReturnsToTheMenu) {
  Run("1255" + kEnter + GetParam().keys);
  EXPECT_EQ(conversion.Entry().conv_entry_mode, EntryMode::kMenuChoice);
  // The range starts at column 11, the leftmost column of any entry prompt, so remains of a prompt
  // would show: 21 blanks for columns 11 to 31, 14 characters of menu prompt, and 32 blanks for 46
  // to 77.
  EXPECT_EQ(Text(10, 11, 77), std::string(21, ' ') + " Enter Choice " + std::string(32, ' '));
  const ConversionState& state = conversion.State();
  // The chosen base's own text is empty although row 15 still shows 255, so after an abandoned
  // entry the state and the page differ.
  EXPECT_EQ(state.decimal_text, "");
  EXPECT_EQ(state.hex_text, "FF");
  EXPECT_EQ(Text(15, 21, 35), Padded("  255.", 15)) << "the results stay on show";
  EXPECT_EQ(backend.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, AbandonedEntry, ::testing::Values(
    AbandonCase{"enter_on_empty", "1" + kEnter},
    AbandonCase{"backspace_on_empty", "1" + kBackspace},
    AbandonCase{"backspace_removes_the_last", "17" + kBackspace}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// --- the menu ------------------------------------------------------------------

TEST_F(ConversionFixture, TheMenuPromptIsReverseAtRow10Column32) {
  Run("");
  EXPECT_EQ(Text(10, 32, 45), " Enter Choice ");
  for (int col = 32; col <= 45; ++col) ASSERT_EQ(AttributeAt(10, col), kReverseAttribute) << col;
  EXPECT_EQ(AttributeAt(10, 46), kNormalAttribute);
  // The cursor rests one cell past the prompt, and the current attribute is normal again although
  // the prompt was written in reverse.
  EXPECT_EQ(console.CursorRow(), 10);
  EXPECT_EQ(console.CursorColumn(), 46);
  EXPECT_EQ(console.CurrentAttribute(), kNormalAttribute);
}

TEST_F(ConversionFixture, EnterAndBackspaceAtTheMenuLeaveTheScreenAsItWas) {
  Run("1255" + kEnter);
  const Page before = console.PageCells(ConversionPage);
  // The 5 is no choice, yet it is taken silently like Enter and Backspace, unlike the characters
  // in the next test.
  Run(kEnter + kBackspace + "5" + "5" + kBackspace);
  EXPECT_EQ(console.PageCells(ConversionPage), before);
  EXPECT_EQ(backend.Beeps(), 0);
}

TEST_F(ConversionFixture, OtherCharactersAtTheMenuBeep) {
  Run("0689x+ " + kEnter);
  // One beep for each of the seven characters, the blank included; the Enter after them adds none.
  EXPECT_EQ(backend.Beeps(), 7);
  EXPECT_EQ(Text(10, 32, 45), " Enter Choice ");
}

TEST_F(ConversionFixture, CtrlCAndExtendedKeysAreIgnoredWithoutASound) {
  backend.Type({CharacterKey(keychar::kCtrlC), ExtendedKey(scan::kF1), ExtendedKey(scan::kF1 + 8),
                ExtendedKey(scan::kUp), ExtendedKey(scan::kDelete), ExtendedKey(scan::kShiftF1 + 9)});
  // The first 1 chooses decimal, so the ignored Ctrl-C falls between the two digits of 12 and must
  // neither end the entry nor enter the text.
  backend.TypeText("11" + kCtrlC + "2");
  backend.Type({ExtendedKey(scan::kLeft), ExtendedKey(scan::kF1 + 1)});
  Run();
  EXPECT_EQ(backend.Beeps(), 0);
  EXPECT_EQ(conversion.Entry().conv_entry_text, "12");
  EXPECT_EQ(Text(10, 56, 59), " 12.");
}

// --- Esc -------------------------------------------------------------------------

// Where Esc is pressed: the keys typed before it.
struct EscapePlace {
  const char* name;
  std::string keys;
};

class EscapeKey : public ConversionFixture, public ::testing::WithParamInterface<EscapePlace> {};

// Esc clears page 0, shows it and ends the program normally.
TEST_P(EscapeKey, EndsTheProgramOnAClearedPage0) {
  // Page 0 gets some text first; otherwise the check that Esc cleared it would pass on a page that
  // was blank all along.
  console.SetPages(0, 0);
  console.MoveCursor(5, 5);
  console.WriteText("left on page 0");
  console.SetPages(ConversionPage, ConversionPage);
  // The 1 after Esc must stay unread. Status 0 tells an end by Esc from a script that ran out,
  // which returns kScriptUsedUp.
  EXPECT_EQ(Run(GetParam().keys + kEscape + "1"), 0);
  EXPECT_EQ(console.ActivePage(), 0);
  EXPECT_EQ(console.VisiblePage(), 0);
  EXPECT_EQ(console.PageCells(0), Page{});
}

INSTANTIATE_TEST_SUITE_P(Anywhere, EscapeKey, ::testing::Values(
    EscapePlace{"AtTheMenu", ""}, EscapePlace{"InAnEmptyDecimalEntry", "1"},
    EscapePlace{"InADecimalEntry", "112"}, EscapePlace{"InAHexEntry", "2f"},
    EscapePlace{"InABinaryEntry", "31"}, EscapePlace{"InAnOctalEntry", "47"}),
    testing::ByCaseName());

// --- F10 ---------------------------------------------------------------------------

TEST_F(ConversionFixture, F10IsLiveWhileTheMenuWaits) {
  // Only the handler is set here. The trap itself is not turned on by the test, so a counted
  // switch shows that the menu enabled it; with the trap off F10 would arrive as an ordinary key.
  AttachSwitch();
  backend.Type({ExtendedKey(scan::kF1 + 9)});
  Run();
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(backend.Beeps(), 0);
}

// F10 in an entry drops it: its base's text stays empty and the menu starts
// a fresh choice.
TEST_F(ConversionFixture, F10DuringAnEntryDropsIt) {
  AttachSwitch();
  backend.TypeText("1255" + kEnter + "212");
  backend.Type({ExtendedKey(scan::kCtrlF1 + 9)});
  Run();
  EXPECT_EQ(switches, 1);
  // Converting 255 had set this text to "FF". Choosing base 2 emptied it, and the dropped "12"
  // must not have been converted.
  EXPECT_EQ(conversion.State().hex_text, "");
  EXPECT_EQ(conversion.State().decimal_text, "255");
  EXPECT_EQ(Text(10, 32, 45), " Enter Choice ");
}

// --- the message line ----------------------------------------------------------

struct BlankingKey {
  const char* name;
  std::string key;
};

class MessageBlanking : public ConversionFixture, public ::testing::WithParamInterface<BlankingKey> {
 protected:
  // A message as the error trap leaves it: marks from column 2 to 70.
  void ShowMessage() {
    console.MoveCursor(21, 2);
    console.WriteText(std::string(69, 'X'));
    // Set by hand because no error is raised here; the key that blanks the line must also reset
    // it.
    conversion.conv_error_shown = true;
  }
};

// The next one-character key blanks columns 2 to 65 of row 21 before it is
// handled, whatever key it is.
TEST_P(MessageBlanking, ByTheNextOrdinaryKey) {
  ShowMessage();
  backend.Type({ExtendedKey(scan::kF1), ExtendedKey(scan::kDown)});
  Run();
  EXPECT_EQ(Text(21, 2, 70), std::string(69, 'X')) << "extended keys leave it";
  EXPECT_TRUE(conversion.conv_error_shown);
  Run(GetParam().key);
  // Blanking covers 64 cells, columns 2 to 65, so of the 69 marks the five in 66 to 70 remain and
  // show the exact width. Text reads the conversion page whichever page is visible, so this also
  // holds after Esc has switched to page 0.
  EXPECT_EQ(Text(21, 2, 70), std::string(64, ' ') + "XXXXX");
  EXPECT_FALSE(conversion.conv_error_shown);
}

// The keys differ in what the menu does with them: the digit opens an entry, the letter beeps,
// Enter, Backspace and Ctrl-C do nothing, and Esc ends the program.
INSTANTIATE_TEST_SUITE_P(AnyCharacter, MessageBlanking,
                         ::testing::Values(BlankingKey{"Digit", "1"}, BlankingKey{"Letter", "x"},
                                           BlankingKey{"Enter", kEnter}, BlankingKey{"Backspace", kBackspace},
                                           BlankingKey{"CtrlC", kCtrlC}, BlankingKey{"Esc", kEscape}),
                         testing::ByCaseName());

}  // namespace
}  // namespace tallywick
