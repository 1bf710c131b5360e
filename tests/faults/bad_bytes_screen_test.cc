// Bad bytes on a real terminal (tmux), read off the screen: none of them
// reaches the screen (no stray glyph, no changed colour, nothing drawn
// outside the program's own page), and the program answers the next keys
// exactly as a program that never saw them does.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/faults/bad_bytes_cases.h"
#include "tests/faults/program_in_tmux.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

// As in the bell test: no split sequence is decided before its rest arrives.
constexpr int kLongEscDelay = 10000;
constexpr std::chrono::milliseconds kLongDeadline{120000};

class BadBytesScreen : public ::testing::TestWithParam<std::tuple<BadBytesCase, Place>> {};

TEST_P(BadBytesScreen, NothingReachesTheScreenAndTheNextKeysAreAnswered) {
  const BadBytesCase& c = std::get<0>(GetParam());
  const Place place = std::get<1>(GetParam());  // a variable, not a binding: lambdas capture it
  const std::string bytes = BadBytes(c.source, c.size, c.seed);
  TmuxSession hit(TallywickInPane(kLongEscDelay));
  TmuxSession clean(TallywickInPane(kLongEscDelay));
  ASSERT_TRUE(ReachPlace(hit, place)) << hit.Dump();
  ASSERT_TRUE(ReachPlace(clean, place)) << clean.Dump();

  PasteInto(hit, bytes);
  hit.SendKeys(ProbeKeys(place));
  clean.SendKeys(ProbeKeys(place));
  ASSERT_TRUE(clean.WaitForScreen([&](const Lines& l) { return ShowsProbeAnswer(l, place); })) << clean.Dump();
  // Both captured afresh each time: either pane may show a frame half drawn.
  EXPECT_TRUE(PollUntil([&] { return hit.ScreenWithAttributes() == clean.ScreenWithAttributes(); },
                        kLongDeadline))
      << RowDifferences(clean.ScreenWithAttributes(), hit.ScreenWithAttributes());
  EXPECT_EQ(hit.Format("#{pane_dead}"), "0");
  // The bytes did arrive: the keys they became rang the bell (tmux notes a
  // bell in a window of a session nobody watches), which the probe never does.
  EXPECT_EQ(hit.Format("#{window_bell_flag}"), "1");
  EXPECT_EQ(clean.Format("#{window_bell_flag}"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadBytesScreen,
    ::testing::Combine(::testing::ValuesIn(kBadBytesCases),
                       ::testing::Values(Place::kCalculator, Place::kConversionMenu)),
    BadBytesTestName);

}  // namespace
}  // namespace tallywick::testing
