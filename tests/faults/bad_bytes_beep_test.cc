// Bad bytes on a real terminal, counted at the bell: each becomes the keys
// the decoder says, and each of those keys beeps or is silent as its screen
// says (on the calculator every key it does not take beeps; on the
// conversion screen a key without a character is dropped silently and a
// character it does not take beeps).  Afterwards the program answers the
// next key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "tests/faults/bad_bytes_cases.h"
#include "tests/support/pty_program.h"
#include "tests/faults/key_oracle.h"
#include "tests/faults/program_on_pty.h"

namespace tallywick::testing {
namespace {

constexpr char kBell = '\a';

// The longest Esc timeout: a sequence split between two reads is never
// decided before its rest arrives, however slow the machine.
constexpr int kLongEscDelay = 10000;

// A megabyte of keys, each answered with a bell, may take a while under a
// sanitizer on a busy machine.
constexpr std::chrono::milliseconds kLongDeadline{120000};

// Refused with a beep on both screens: the key after the bad bytes.
constexpr char kProbe[] = "x";

class BadBytesBeep : public ::testing::TestWithParam<std::tuple<BadBytesCase, Place>> {};

TEST_P(BadBytesBeep, EachKeyBeepsAsItsScreenSaysAndTheNextKeyIsAnswered) {
  const auto [c, place] = GetParam();
  const std::string bytes = BadBytes(c.source, c.size, c.seed);
  KeyOracle oracle;
  const KeyOracle::Decoded decoded = oracle.Decode(bytes);
  ASSERT_TRUE(decoded.complete);
  ASSERT_TRUE(RefusedEverywhere(decoded.keys));
  const std::size_t expected = BeepsAt(place, decoded.keys) + 1;  // and the probe's

  PtyProgram run(TallywickOptions(kLongEscDelay));
  ASSERT_TRUE(ReachPlace(run, place)) << run.Output();
  const std::size_t start = run.Output().size();
  const auto bells = [&] { return std::count(run.Output().begin() + start, run.Output().end(), kBell); };
  run.Type(bytes);
  run.Type(kProbe);
  // The probe's bell is the last thing sent: every bell the bad bytes made
  // has arrived before it.
  EXPECT_TRUE(run.PumpUntil([&] { return bells() >= static_cast<long>(expected) || run.State() == 'Z'; },
                            kLongDeadline))
      << "bells " << bells() << " of " << expected << ", written " << run.Written() << " of " << bytes.size() + 1;
  EXPECT_EQ(bells(), static_cast<long>(expected)) << decoded.keys.size() << " keys";
  EXPECT_EQ(run.Unwritten(), 0u);
  EXPECT_NE(run.State(), 'Z') << "the program ended";
  EXPECT_EQ(run.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadBytesBeep,
    ::testing::Combine(::testing::ValuesIn(kBadBytesCases),
                       ::testing::Values(Place::kCalculator, Place::kConversionMenu)),
    BadBytesTestName);

}  // namespace
}  // namespace tallywick::testing
