// Bad bytes counted where refusals are made.  Each becomes the keys the
// decoder says, and each of those keys is refused at the console with a beep
// or silently as its screen says (on the calculator every key it does not
// take beeps; on the conversion screen a key without a character is dropped
// silently and a character it does not take beeps); afterwards the program
// answers the next key.  On a real terminal a burst of refusals rings the
// bell once per frame, not once a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <tuple>

#include "app/program.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "tests/faults/bad_bytes_cases.h"
#include "tests/faults/fault_pty.h"
#include "tests/faults/key_oracle.h"
#include "tests/faults/program_on_pty.h"

namespace tallywick::testing {
namespace {

constexpr char kBell = '\a';

// Refused with a beep on both screens: the key after the bad bytes.
constexpr char kProbe = 'x';

class BadBytesBeep : public ::testing::TestWithParam<std::tuple<BadBytesCase, Place>> {};

TEST_P(BadBytesBeep, EachKeyIsRefusedAsItsScreenSaysAndTheNextKeyIsAnswered) {
  const auto [c, place] = GetParam();
  KeyOracle oracle;
  const KeyOracle::Decoded decoded = oracle.Decode(BadBytes(c.source, c.size, c.seed));
  ASSERT_TRUE(decoded.complete);
  ASSERT_TRUE(RefusedEverywhere(decoded.keys));

  ScriptedBackend backend;
  Console console(backend);
  backend.Attach(&console);
  backend.TypeText("x");  // the title page's any key
  if (place == Place::kConversionMenu) backend.Type({ExtendedKey(scan::kF1 + 9)});
  int beeps_before = -1;
  std::size_t waits = 0;
  backend.SetWaitHook([&] {
    if (++waits == (place == Place::kCalculator ? 2u : 3u)) beeps_before = backend.Beeps();
  });
  backend.Type(decoded.keys);
  backend.TypeText(std::string(1, kProbe));
  Program program(console, ProgramOptions{});
  EXPECT_EQ(program.Run(), kScriptUsedUp);
  ASSERT_EQ(beeps_before, 0);
  EXPECT_EQ(backend.Beeps(), static_cast<int>(BeepsAt(place, decoded.keys) + 1)) << decoded.keys.size() << " keys";
  // Still on the same screen, answering keys.
  EXPECT_TRUE(backend.ScriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadBytesBeep,
    ::testing::Combine(::testing::ValuesIn(kBadBytesCases),
                       ::testing::Values(Place::kCalculator, Place::kConversionMenu)),
    BadBytesTestName);

// A paste of refused keys on a real terminal: each is refused, but the
// frames sent ring the bell a few times, not once a key.
TEST(BellBurstTest, APasteOfRefusedKeysRingsAFewTimes) {
  constexpr std::size_t kKeys = 10000;
  FaultPty run(TallywickOptions());
  ASSERT_TRUE(ReachPlace(run, Place::kCalculator)) << run.Output();
  const std::size_t start = run.Output().size();
  const auto bells = [&] {
    return std::count(run.Output().begin() + static_cast<long>(start), run.Output().end(), kBell);
  };
  run.Type(std::string(kKeys, kProbe));
  ASSERT_TRUE(run.PumpUntil([&] { return run.Unwritten() == 0 && bells() >= 1; }, std::chrono::seconds(60)));
  ASSERT_TRUE(WaitUntilAsleep(run));
  // One more refused key rings once more: its frame comes after the paste's.
  const auto paste_bells = bells();
  run.Type(std::string(1, kProbe));
  ASSERT_TRUE(run.PumpUntil([&] { return bells() > paste_bells; }, std::chrono::seconds(60)));
  EXPECT_LE(paste_bells, 20) << "of " << kKeys << " refused keys";
  std::cout << paste_bells << " bells for " << kKeys << " refused keys\n";
  EXPECT_NE(run.State(), 'Z') << "the program ended";
}

}  // namespace
}  // namespace tallywick::testing
