// Keys typed into the whole program and what they leave: the registers, the
// entry line, the X field and the beeps; the error messages and their
// blanking; the X field after a full redisplay.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {
namespace {

std::string Padded(const std::string& text, int width = 24) { return text + std::string(width - text.size(), ' '); }

struct KeyCase {
  const char* keys;
  const char* x;                        // NumberText of X; nullptr: not checked
  std::array<const char*, 4> levels{};  // level 1 first; nullptr: not checked
  const char* entry = nullptr;          // EntryLine while the next key is awaited
  const char* x_field = nullptr;        // row 21 from column 52
  int beeps = 0;
};

// X = 5 over levels 1, 2, 3, 4, with the lift flag clear.
#define FIVE_OVER_1234 "4 <Enter> 3 <Enter> 2 <Enter> 1 <Enter> 5 "

const KeyCase kKeyCases[] = {
    // The stack lift.
    {"5 <Enter> 3 +", " 8", {" 0", " 0", " 0", " 0"}, "", " 8."},
    {"5 <Enter> 3 + 2 *", " 16", {" 0", " 0", " 0", " 0"}, "", " 16."},
    {FIVE_OVER_1234 "<Enter>", " 5", {" 5", " 1", " 2", " 3"}, "", " 5."},
    {FIVE_OVER_1234 "<Enter> 9 <Enter>", " 9", {" 9", " 5", " 1", " 2"}},  // 9 replaced X
    {"5 <Enter> +", " 10", {" 0", " 0", " 0", " 0"}, "", " 10."},
    {"5 <Enter> + 1 <Enter>", " 1", {" 1", " 10", " 0", " 0"}},  // after Add, typing pushes
    {FIVE_OVER_1234 "<Backspace>", " 1", {" 2", " 3", " 4", " 4"}, "", " 1."},
    {FIVE_OVER_1234 "<Backspace> 9", " 1", {" 1", " 2", " 3", " 4"}, "9", "  9."},
    {FIVE_OVER_1234 "<Shift-F2> 9 <Enter>", " 9", {" 9", " 2", " 3", " 4"}},  // after Roll 9 replaces X
    {FIVE_OVER_1234 "<Alt-F2> 9 <Enter>", " 9", {" 9", " 1", " 5", " 2"}},  // after Swap 9 pushes
    {FIVE_OVER_1234 "<Tab> 9 <Enter>", " 9", {" 9", " 0", " 0", " 0"}},  // after Clear Stack it replaces
    {"7 <Enter> .", " 7", {" 7", " 0", " 0", " 0"}, ".", " 0."},
    {"7 <Enter> . <Enter>", " 0", {" 0", " 7", " 0", " 0"}, "", " 0."},
    // A failed operation changes nothing, and the next number replaces X.
    {"5 <Enter> 0 /", " 0", {" 5", " 0", " 0", " 0"}, "", " 0"},
    {"5 <Enter> 0 / 7 <Enter>", " 7", {" 7", " 5", " 0", " 0"}},
    {"1 <Enter> 9 <F4> <Alt-F3>", "-9", {" 1", " 0", " 0", " 0"}, "", "-9."},
    // Results shown with 16 digits.
    {"2 <Enter> 3 /", " .6666666666666667", {" 0", " 0", " 0", " 0"}, "", "0.6666666666666667"},
    {"1234 <F4>", "-1234", {}, "", "-1,234."},
    // The entry line.
    {"12.5", " 0", {}, "12.5", "  12.5"},
    {"0", nullptr, {}, "0", " 0"},
    {"00", nullptr, {}, "00", "   0."},
    {"000123", nullptr, {}, "000123", "      123."},
    {". .", nullptr, {}, ".", " 0.", 1},
    {"12.5 <Delete>", nullptr, {}, "12.", "  12."},
    {"1234 <Delete>", nullptr, {}, "123", "  123."},
    {"1 <Delete>", nullptr, {}, "1", "  1."},
    {"<Delete>", nullptr, {}, "", " 0.", 1},
    {"1234567890123456 7 .", nullptr, {}, "1234567890123456", "  1,234,567,890,123,456.", 2},
    {"1234567890123456 7 <Enter>", " 1234567890123456", {}, "", " 1,234,567,890,123,456.", 1},
    {"123456789012345. 1", nullptr, {}, "123456789012345.", "   123,456,789,012,345.", 1},
    {"<Ctrl-C> 1 <Ctrl-C> 2", nullptr, {}, "12", "  12."},
    // Keys that are no operation beep and change nothing.
    {"4 <Shift-F1> <Alt-F1> <Ctrl-F1> <Ctrl-F2> <Ctrl-F4> <Shift-F7> <Alt-F5> <scan 133> <scan 72> a", nullptr, {}, "4",
     "  4.", 10},
    // Every operation key reaches its operation.
    {"6 <Enter> 3 -", " 3"},
    {"6 <Enter> 3 /", " 2"},
    {"6 <Enter> 3 *", " 18"},
    {"5 <F3>", " 25"},
    {"5 <F4>", "-5"},
    {"5 <F4> <Alt-F4>", " 5"},
    {"4 <Shift-F4>", " .25"},
    {"9 <Alt-F3>", " 3"},
    {"2 <Enter> 3 <Shift-F3>", " 8"},
    {"27 <Enter> 3 <Ctrl-F3>", " 3"},
    {"12 <Enter> 10 <F5>", " 8"},
    {"12 <Enter> 10 <F6>", " 14"},
    {"12 <Enter> 10 <F7>", " 6"},
    {"10 <F8>", "-11"},
    {"12 <Enter> 10 <Shift-F5>", "-5"},
    {"12 <Enter> 10 <Shift-F6>", "-7"},
    {"1 <Enter> 2 <Tab>", " 2", {" 0", " 0", " 0", " 0"}},
    {"1 <Enter> 2 <Alt-F2>", " 1", {" 2", " 0", " 0", " 0"}},
    {"1 <Enter> 2 <Enter> 3 <Shift-F2>", " 2", {" 1", " 0", " 0", " 3"}},
};

TEST(KeySequences, RegistersEntryAndXField) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.keys);
    ProgramRun run;
    run.Run(c.keys);
    const CalcRegisters& r = run.registers();
    if (c.x != nullptr) {
      EXPECT_EQ(NumberText(r.register_x), c.x);
    }
    for (int level = 1; level <= 4; ++level) {
      if (c.levels[level - 1] != nullptr) {
        EXPECT_EQ(NumberText(r.StackLevel(level)), c.levels[level - 1]) << level;
      }
    }
    if (c.entry != nullptr) {
      EXPECT_EQ(run.calculator().EntryLine(), c.entry);
    }
    if (c.x_field != nullptr) {
      EXPECT_EQ(run.XField(), Padded(c.x_field));
    }
    EXPECT_EQ(run.backend().Beeps(), c.beeps);
  }
}

// The stack field is redrawn as soon as a new number lifts the stack.
TEST(KeySequences, TheLiftRedrawsTheStackAtOnce) {
  ProgramRun run;
  run.Run("5 <Enter> 3 + 2");
  EXPECT_EQ(CellText(run.CalculatorPage(), 15, 52, 4), " 8. ");
  EXPECT_EQ(run.XField(), Padded("  2."));
}

TEST(KeySequences, AnEntryKeepsGoingAcrossTwoSwitches) {
  for (const std::uint8_t mode : {std::uint8_t{0x2D}, std::uint8_t{0x6D}}) {
    ProgramRun run(mode);
    run.Run("12 <F10> <F10> 3");
    EXPECT_EQ(run.calculator().EntryLine(), "123");
    EXPECT_EQ(run.XField(), Padded("  123."));
  }
}

TEST(KeySequences, EscEndsTheProgramMidEntry) {
  ProgramRun run;
  EXPECT_EQ(run.Run("12 <Esc> 3"), 0);
  EXPECT_EQ(run.console().VisiblePage(), 0);
  EXPECT_EQ(run.console().ActivePage(), 0);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(CellText(run.console().PageCells(0), row, 1, 80), std::string(80, ' '));
}

// --- error messages -----------------------------------------------------------

struct MessageCase {
  const char* keys;
  std::string message;
};

TEST(CalculatorMessages, EachCodeShowsItsMessageInReverseAtRow18) {
  const MessageCase kCases[] = {
      {"5 <Enter> 0 /", " Division by Zero "},
      {"4 <F4> <Alt-F3>", " Illegal Operation "},
      {"40000 <Enter> 1 <F5>", " Out of Range "},
      {"0 <F1> / 3", " Division by Zero "},  // memory division with X = 0
  };
  for (const MessageCase& c : kCases) {
    SCOPED_TRACE(c.keys);
    ProgramRun run;
    run.Run(c.keys);
    const int length = static_cast<int>(c.message.size());
    EXPECT_EQ(CellText(run.CalculatorPage(), 18, 52, 24), Padded(c.message));
    EXPECT_EQ(CellColours(run.CalculatorPage(), 18, 52, 24), std::string(length, 'R') + std::string(24 - length, '.'));
    EXPECT_TRUE(run.calculator().calc_error_shown);
    EXPECT_EQ(run.calculator().EntryLine(), "");  // a fresh entry waits
  }
}

// Any key that reaches the entry step blanks the message first: one that is
// then taken, refused or ignored alike.  F9 does not reach it.
TEST(CalculatorMessages, TheNextKeyBlanksTheMessage) {
  const struct {
    const char* keys;
    bool blanked;
    int beeps;
  } kCases[] = {
      {"5 <Enter> 0 / 7", true, 0},
      {"5 <Enter> 0 / a", true, 1},
      {"5 <Enter> 0 / <Ctrl-C>", true, 0},
      {"5 <Enter> 0 / <Enter>", true, 0},
      {"5 <Enter> 0 / <F9>", false, 0},
      {"5 <Enter> 0 / <F9> <F9>", false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    ProgramRun run;
    run.Run(c.keys);
    const std::string row = CellText(run.CalculatorPage(), 18, 52, 24);
    EXPECT_EQ(row, c.blanked ? std::string(24, ' ') : Padded(" Division by Zero "));
    EXPECT_EQ(run.calculator().calc_error_shown, !c.blanked);
    if (c.blanked) {
      EXPECT_EQ(CellColours(run.CalculatorPage(), 18, 52, 24), std::string(24, '.'));
    }
    EXPECT_EQ(run.backend().Beeps(), c.beeps);
  }
}

// --- the X field after a full redisplay -------------------------------------

// Single-page mode redraws the calculator page on every return: the X field
// shows what it showed before the switch, from the same column.
TEST(FullRedisplay, TheXFieldShowsWhatItShowedBefore) {
  const char* kBefore[] = {"1234", "12.5", ".", "0", "2 <Enter> 3 /", "1234 <F4>", "5 <Enter> 0 /", ""};
  for (const char* keys : kBefore) {
    SCOPED_TRACE(keys);
    ProgramRun before(0x6D), after(0x6D);
    before.Run(keys);
    after.Run(std::string(keys) + " <F10> <F10>");
    EXPECT_EQ(after.XField(), before.XField());
    EXPECT_NE(after.XField().find_first_not_of(' '), std::string::npos);
  }
}

// At start the X field shows X, 0, as a result: " 0." from column 52.
TEST(FullRedisplay, AtStartTheXFieldShowsX) {
  ProgramRun run;
  run.Run("");
  EXPECT_EQ(run.XField(), Padded(" 0."));
}

}  // namespace
}  // namespace tallywick::test
