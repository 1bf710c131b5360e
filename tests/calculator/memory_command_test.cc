// Store, Recall, memory arithmetic and Clear Memory through the whole
// program: the memories, their fields, the stack and the lift flag after.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/calculator/calculator_test_support.h"
#include "tests/support/footprint.h"

namespace tallywick::test {
namespace {

std::string Padded(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

// The field of memory n (1 to 6): 18 cells from its column.
std::string MemoryField(ProgramRun& run, int n) {
  const int row = n <= 3 ? 5 : 3;
  const int column = 9 + 26 * ((n - 1) % 3);
  return CellText(run.CalculatorPage(), row, column, 18);
}

struct MemoryCase {
  const char* keys;
  std::array<const char*, 6> memories;  // NumberText of M1..M6; nullptr: not checked
  const char* x;
  std::array<const char*, 4> levels{};  // nullptr: not checked
  int beeps = 0;
};

constexpr std::array<const char*, 6> kAllZero = {" 0", " 0", " 0", " 0", " 0", " 0"};

const MemoryCase kMemoryCases[] = {
    // Store keeps X and the stack; the next number pushes X.
    {"7 <F1> 3", {" 0", " 0", " 7", " 0", " 0", " 0"}, " 7", {" 0", " 0", " 0", " 0"}},
    {"7 <F1> 3 2 <Enter>", {nullptr, nullptr, " 7"}, " 2", {" 2", " 7", " 0", " 0"}},
    {"7 <F1> 6", {" 0", " 0", " 0", " 0", " 0", " 7"}, " 7"},
    // Recall pushes X whatever the lift flag says.
    {"7 <F1> 3 2 <F2> 3", {nullptr, nullptr, " 7"}, " 7", {" 2", " 7", " 0", " 0"}},
    {"4 <F1> 1 9 <Enter> <F2> 1", {" 4"}, " 4", {" 9", " 9", " 4", " 0"}},
    {"1 <Enter> 3 / <F1> 1 <F2> 1", {" .3333333333333333"}, " .3333333333333333", {" .3333333333333333", " 0"}},
    // Memory arithmetic, from F1 and F2 alike; X and the stack stay.
    {"7 <F1> 3 <F1> + 3", {nullptr, nullptr, " 14"}, " 7", {" 0", " 0", " 0", " 0"}},
    {"7 <F1> 3 <F1> + 3 <F1> * 3", {nullptr, nullptr, " 98"}, " 7"},
    {"7 <F1> 3 <F1> + 3 <F1> * 3 <F2> - 3", {nullptr, nullptr, " 91"}, " 7", {" 0", " 0", " 0", " 0"}},
    {"7 <F1> 3 2 <F1> / 3", {nullptr, nullptr, " 3.5"}, " 2", {" 7", " 0"}},
    {"7 <F1> 3 <F1> + 3 5 <Enter>", {nullptr, nullptr, " 14"}, " 5", {" 5", " 7", " 0"}},  // lift set after it
    // Division by zero leaves the memory as it was.
    {"7 <F1> 3 0 <F1> / 3", {nullptr, nullptr, " 7"}, " 0", {" 7", " 0"}},
    // Enter abandons, changing nothing: the next number replaces X.
    {"5 <F1> <Enter> 2 <Enter>", kAllZero, " 2", {" 2", " 0", " 0", " 0"}},
    {"5 <F1> + <Enter> 2 <Enter>", kAllZero, " 2", {" 2", " 0", " 0", " 0"}},
    // Clear Memory keeps the lift flag as the entry left it (0).
    {"7 <F1> 3 8 <F1> 5 <Shift-Tab>", kAllZero, " 8", {" 7", " 0"}},
    {"7 <F1> 3 <Shift-Tab> 2 <Enter>", kAllZero, " 2", {" 2", " 0", " 0", " 0"}},
    // Refused keys at the prompts beep and leave nothing behind: each key is
    // judged on its own, and the command stays the one that started it.
    {"5 <F1> 0 7 8 9 . <Backspace> 2", {" 0", " 5"}, " 5", {}, 6},
    {"5 <F1> 7 3", {" 0", " 0", " 5"}, " 5", {}, 1},
    {"5 <F1> . 1", {" 5"}, " 5", {}, 1},
    {"5 <F1> <Delete> 1", {" 5"}, " 5", {}, 1},
    {"5 <F1> <F2> 1", {" 5"}, " 5", {" 0", " 0", " 0", " 0"}, 1},  // still Store
    {"5 <F1> <Tab> 1", {" 5"}, " 5", {}, 1},
    {"3 <F1> 2 5 <F2> <F1> 2", {nullptr, " 3"}, " 3", {" 5", " 3", " 0"}, 1},  // still Recall
    {"3 <F1> 2 5 <F2> 7 2", {nullptr, " 3"}, " 3", {" 5", " 3", " 0"}, 1},      // still Recall
    {"5 <F1> 0 + 2", {" 0", " 5"}, " 5", {}, 1},
    {"5 <F1> + 7 2", {" 0", " 5"}, " 5", {}, 1},
    {"5 <F1> + + 2", {" 0", " 5"}, " 5", {}, 1},
    {"5 <F1> + 0 <Enter>", kAllZero, " 5", {}, 1},
    {"5 <F1> <Shift-F1> 3", {" 0", " 0", " 5"}, " 5", {}, 1},
    // F9 at a prompt swaps the legend and the prompt keeps waiting.
    {"5 <F1> <F9> 3", {" 0", " 0", " 5"}, " 5"},
};

TEST(MemoryCommands, RegistersAfterEachSequence) {
  for (const MemoryCase& c : kMemoryCases) {
    SCOPED_TRACE(c.keys);
    ProgramRun run;
    run.Run(c.keys);
    const CalcRegisters& r = run.registers();
    for (int n = 1; n <= 6; ++n) {
      if (c.memories[n - 1] != nullptr) {
        EXPECT_EQ(NumberText(r.MemoryRegister(n)), c.memories[n - 1]) << "M" << n;
      }
    }
    EXPECT_EQ(NumberText(r.register_x), c.x);
    for (int level = 1; level <= 4; ++level) {
      if (c.levels[level - 1] != nullptr) {
        EXPECT_EQ(NumberText(r.StackLevel(level)), c.levels[level - 1]) << level;
      }
    }
    EXPECT_EQ(run.backend().Beeps(), c.beeps);
    EXPECT_EQ(run.calculator().EntryLine(), "");
  }
}

TEST(MemoryCommands, StoreRedrawsOnlyItsMemoryField) {
  ProgramRun before, after;
  before.Run("1234567 <F1> 3 <F1> + 3 1");  // M3 = 2469134: "  2,469,134."
  after.Run("1234567 <F1> 3 <F1> + 3 1 <F1> 3");
  EXPECT_EQ(MemoryField(before, 3), Padded("  2,469,134.", 18));
  EXPECT_EQ(MemoryField(after, 3), Padded("  1.", 18));  // 18 cells blanked first
  EXPECT_EQ(CellText(after.CalculatorPage(), 5, 79, 1), "\xB3");
  // Nothing else on the page changed, the X field included.
  Page expected = before.CalculatorPage();
  const Page& actual = after.CalculatorPage();
  for (int c = 61; c <= 78; ++c) expected[CellIndex(5, c)] = actual[CellIndex(5, c)];
  EXPECT_TRUE(SamePage(actual, expected));
}

TEST(MemoryCommands, RecallRedrawsTheStackAndX) {
  ProgramRun run;
  run.Run("7 <F1> 3 2 <F2> 3");
  EXPECT_EQ(run.XField(), Padded(" 7.", 24));
  EXPECT_EQ(CellText(run.CalculatorPage(), 15, 52, 4), " 2. ");
  EXPECT_EQ(CellText(run.CalculatorPage(), 13, 52, 4), " 7. ");
}

TEST(MemoryCommands, AStoredThirdShowsAsASingle) {
  ProgramRun run;
  run.Run("1 <Enter> 3 / <F1> 4");
  EXPECT_EQ(MemoryField(run, 4), Padded(" 0.3333333", 18));
  EXPECT_EQ(run.XField(), Padded("0.3333333333333333", 24));
}

TEST(MemoryCommands, ClearMemoryWritesZeroAtEachPosition) {
  ProgramRun run;
  run.Run("1234567 <F1> 1 <F1> 2 <F1> 3 <F1> 4 <F1> 5 <F1> 6 <Shift-Tab>");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(MemoryField(run, n), Padded("0.", 18)) << n;
}

// The prompt waits with nothing kept from a refused key (that the command
// stays Recall, the table above shows).
TEST(MemoryCommands, APromptWaitsWithTheCommandsOwnKeyAction) {
  ProgramRun run;
  run.Run("5 <F2> 7");
  EXPECT_EQ(run.calculator().EntryLine(), "");
  EXPECT_EQ(run.calculator().State().memory_prompt, MemoryPrompt::kFirst);
}

// --- leaving a prompt with F10 and coming back ------------------------------

TEST(MemoryPromptAcrossSwitches, TheSamePromptWaitsAndNothingRan) {
  for (const std::uint8_t mode : {std::uint8_t{0x2D}, std::uint8_t{0x6D}}) {
    SCOPED_TRACE(mode);
    ProgramRun waiting(mode), finished(mode), abandoned(mode), first(mode);
    waiting.Run("1 <Enter> 2 <F1> + <F10> <F10>");
    finished.Run("1 <Enter> 2 <F1> + <F10> <F10> 3");
    abandoned.Run("1 <Enter> 2 <F1> + <F10> <F10> <Enter>");
    first.Run("5 <F2> <F10> <F10> 3");
    EXPECT_EQ(waiting.calculator().State().memory_prompt, MemoryPrompt::kSecond);
    for (ProgramRun* run : {&waiting, &finished, &abandoned}) {
      EXPECT_EQ(NumberText(run->registers().register_x), " 2");  // no Add of X and level 1
      EXPECT_EQ(NumberText(run->registers().StackLevel(1)), " 1");
    }
    EXPECT_EQ(NumberText(finished.registers().MemoryRegister(3)), " 2");
    EXPECT_EQ(MemoryField(finished, 3), Padded("  2.", 18));
    EXPECT_EQ(NumberText(abandoned.registers().MemoryRegister(3)), " 0");
    EXPECT_EQ(NumberText(first.registers().register_x), " 0");  // Recall of M3
    EXPECT_EQ(NumberText(first.registers().StackLevel(1)), " 5");
    EXPECT_EQ(first.backend().Beeps(), 0);
  }
}

// --- values a memory's field cannot show ------------------------------------

// 1.7014118E+38 fits a double but rounds beyond the largest single.
#define BEYOND_SINGLE "1000000000000000 <F3> 100000000 * 1.7014118 * "

TEST(MemoryBeyondSingle, StoreRaisesAndTheMemoryKeepsItsValue) {
  ProgramRun before, after;
  before.Run("9 <F1> 1 " BEYOND_SINGLE);
  after.Run("9 <F1> 1 " BEYOND_SINGLE "<F1> + 1");
  EXPECT_EQ(NumberText(after.registers().MemoryRegister(1)), " 9");
  EXPECT_EQ(CellText(after.CalculatorPage(), 18, 52, 14), " Out of Range ");
  EXPECT_EQ(MemoryField(after, 1), MemoryField(before, 1));
  ProgramRun store;
  store.Run(BEYOND_SINGLE "<F1> 2");
  EXPECT_EQ(NumberText(store.registers().MemoryRegister(2)), " 0");
  EXPECT_EQ(CellText(store.CalculatorPage(), 18, 52, 14), " Out of Range ");
}

// Since the memory kept a value its field can show, every later full
// redisplay draws all the memories and raises nothing.
TEST(MemoryBeyondSingle, SinglePageReturnsDrawEveryMemory) {
  ProgramRun run(0x6D);
  run.Run(BEYOND_SINGLE "<F1> 2 <F10> <F10>");
  const Page& page = run.console().PageCells(0);
  EXPECT_EQ(CellText(page, 18, 52, 24), std::string(24, ' '));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(MemoryField(run, n), Padded("  0.", 18)) << n;
  EXPECT_EQ(CellText(page, 15, 5, 4), " F5 ");  // came back with the other legend
}

// --- many errors in a row ------------------------------------------------------

// Ten thousand memory divisions by zero, each raised from inside the memory
// command at its second prompt, one command per chunk of keys: the depth of
// the waits and the heap in use stay within what the first few hundred
// commands needed.
TEST(MemoryErrors, TenThousandInARowLeaveStackAndHeapFlat) {
  ProgramRun run;
  testing::Footprint footprint(300);
  run.backend().SetWaitHook([&footprint] { footprint.Sample(); });
  std::vector<std::string> chunks = {"0"};
  for (int i = 0; i < 10000; ++i) chunks.push_back("<F1> / 4");
  run.RunChunks(chunks);
  EXPECT_GT(footprint.Samples(), 10000);
  EXPECT_EQ(footprint.DepthsOutsideWarmUp(), 0);
  EXPECT_EQ(footprint.HeapGrowth(), 0u);
  EXPECT_EQ(NumberText(run.registers().MemoryRegister(4)), " 0");
  EXPECT_EQ(CellText(run.CalculatorPage(), 18, 52, 18), " Division by Zero ");
}

}  // namespace
}  // namespace tallywick::test
