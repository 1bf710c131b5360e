// One million random keys through the whole program on the scripted back-end,
// with at least 100,000 F10 switches and 100,000 raised errors among them, in
// both start modes.  Every key is checked at the wait after it; the stack
// depth and the heap in use are sampled at every wait; and afterwards a fixed
// key sequence must leave both screens exactly as it leaves them on a fresh
// program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/program.h"
#include "calculator/calculator.h"
#include "console/scripted_backend.h"
#include "conversion/conversion.h"
#include "tests/soak/final_sequence.h"
#include "tests/soak/soak_driver.h"
#include "tests/support/page_golden.h"
#include "tests/support/start_modes.h"

namespace tallywick::soak {
namespace {

constexpr std::uint32_t kSeed = 20240601;
// A real leak of a few bytes per switch or error would pass this by far.
constexpr std::size_t kHeapSlack = 16 * 1024;

struct ProgramOnScript {
  explicit ProgramOnScript(std::uint8_t equipment_byte) : program(console, ProgramOptions{equipment_byte}) {
    backend.Attach(&console);
  }
  ScriptedBackend backend;
  Console console{backend};
  Program program;
};

void ExpectSameRegisters(const CalcRegisters& got, const CalcRegisters& want) {
  EXPECT_TRUE(got.register_x == want.register_x) << "X: " << NumberText(got.register_x) << " vs "
                                                 << NumberText(want.register_x);
  for (int level = 1; level <= 4; ++level) {
    EXPECT_TRUE(got.StackLevel(level) == want.StackLevel(level)) << "level " << level;
  }
  for (int memory = 1; memory <= 6; ++memory) {
    EXPECT_TRUE(got.MemoryRegister(memory) == want.MemoryRegister(memory)) << "M" << memory;
  }
  EXPECT_EQ(got.lift_flag, want.lift_flag);
}

void ExpectSameTexts(const ConversionState& got, const ConversionState& want) {
  EXPECT_EQ(got.decimal_text, want.decimal_text);
  EXPECT_EQ(got.hex_text, want.hex_text);
  EXPECT_EQ(got.binary_text, want.binary_text);
  EXPECT_EQ(got.octal_text, want.octal_text);
  EXPECT_EQ(got.complement_shown, want.complement_shown);
  EXPECT_EQ(got.saved_texts.decimal_text, want.saved_texts.decimal_text);
  EXPECT_EQ(got.saved_texts.hex_text, want.saved_texts.hex_text);
  EXPECT_EQ(got.saved_texts.binary_text, want.saved_texts.binary_text);
  EXPECT_EQ(got.saved_texts.octal_text, want.saved_texts.octal_text);
}

class SoakTest : public ::testing::TestWithParam<testing::StartMode> {};

TEST_P(SoakTest, AMillionKeysLeaveTheFootprintFlatAndTheScreensRight) {
  const std::uint8_t equipment_byte = GetParam().equipment_byte;
  ProgramOnScript soak(equipment_byte);
  SoakDriver driver(soak.backend, soak.program, kSeed, SoakTargets{});
  soak.backend.SetWaitHook([&driver] { driver.OnWait(); });
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(soak.program.Run(), kScriptUsedUp);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

  const SoakCounts& counts = driver.Counts();
  const testing::Footprint& footprint = driver.Measured();
  std::cout << GetParam().name << ": " << counts.keys << " keys, " << counts.switches << " switches ("
            << counts.press_now_switches << " as interrupts), " << counts.errors << " raised errors ("
            << counts.errors_seen << " messages in all) in " << took.count() << " s; stack "
            << footprint.WarmUpHighest() - footprint.WarmUpLowest() << " bytes between the waits, "
            << footprint.MaxDepthChange() << " at most from the first after warm-up; heap "
            << footprint.HeapAtWarmUp() << " bytes after warm-up, at most " << footprint.HeapPeakLater()
            << ", at the end " << footprint.HeapLast() << "\n";

  ASSERT_TRUE(driver.FinalPlayed());
  EXPECT_EQ(counts.first_failure, "");
  EXPECT_GE(counts.keys, 1'000'000);
  EXPECT_GE(counts.switches, 100'000);
  EXPECT_GE(counts.errors, 100'000);
  EXPECT_EQ(counts.failed_switches, 0);
  EXPECT_EQ(counts.failed_errors, 0);
  EXPECT_EQ(counts.off_screen, 0);

  // No wait after the warm-up is deeper or shallower than the waits of the warm-up.
  EXPECT_GE(footprint.LaterLowest(), footprint.WarmUpLowest());
  EXPECT_LE(footprint.LaterHighest(), footprint.WarmUpHighest());
  EXPECT_GT(footprint.HeapAtWarmUp(), 0u) << "the heap in use was not measured";
  EXPECT_LE(footprint.HeapPeakLater(), footprint.HeapAtWarmUp() + kHeapSlack);

  ProgramOnScript fresh(equipment_byte);
  FinalPlayer player;
  bool title_left = false;
  fresh.backend.SetWaitHook([&] {
    if (!title_left) {
      title_left = true;
      fresh.backend.TypeText("x");
      return;
    }
    player.Step(fresh.backend);
  });
  ASSERT_EQ(fresh.program.Run(), kScriptUsedUp);

  EXPECT_TRUE(testing::SamePage(driver.Final().CalculatorShown(), player.CalculatorShown()));
  EXPECT_TRUE(testing::SamePage(driver.Final().ConversionShown(), player.ConversionShown()));
  for (int page = 0; page < kPageCount; ++page) {
    EXPECT_TRUE(testing::SamePage(soak.console.PageCells(page), fresh.console.PageCells(page))) << "page " << page;
  }
  ExpectSameRegisters(soak.program.calculator().Registers(), fresh.program.calculator().Registers());
  ExpectSameTexts(soak.program.conversion().State(), fresh.program.conversion().State());
  EXPECT_EQ(soak.program.SecondLegendShown(), fresh.program.SecondLegendShown());
  EXPECT_EQ(soak.console.VisiblePage(), fresh.console.VisiblePage());
}

INSTANTIATE_TEST_SUITE_P(StartModes, SoakTest, ::testing::ValuesIn(testing::kStartModes), testing::StartModeName);

}  // namespace
}  // namespace tallywick::soak
