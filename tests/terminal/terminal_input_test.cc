#include "console/terminal_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace tallywick {
namespace {

using namespace std::chrono_literals;

TEST(EscDelayFromTest, MillisecondsOrTheDefault) {
  EXPECT_EQ(EscDelayFrom(nullptr), 100ms);
  EXPECT_EQ(EscDelayFrom("250"), 250ms);
  EXPECT_EQ(EscDelayFrom("0"), 0ms);
  EXPECT_EQ(EscDelayFrom("10000"), 10000ms);
  for (const char* bad : {"", "abc", "-5", "12x", " 50", "10001", "99999999999"}) {
    EXPECT_EQ(EscDelayFrom(bad), 100ms) << "ESCDELAY=\"" << bad << "\"";
  }
}

TEST(TerminalInputTest, NothingWaitingMeansNoKeyAndNoTimer) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalInput input(fds[0], TerminalFamily::kXterm, 30ms);
  EXPECT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kOpen);  // does not wait
  EXPECT_EQ(input.NextKey(), std::nullopt);
  EXPECT_FALSE(input.KeyMayBeReady());
  EXPECT_EQ(input.TimeUntilDecided(), std::nullopt);
  close(fds[1]);
  EXPECT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kClosed);
  close(fds[0]);
}

TEST(TerminalInputTest, OneKeyPerCallInTheOrderTyped) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalInput input(fds[0], TerminalFamily::kXterm, 30ms);
  ASSERT_EQ(write(fds[1], "1\033[21~2", 7), 7);
  ASSERT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kOpen);
  EXPECT_TRUE(input.KeyMayBeReady());
  EXPECT_EQ(input.NextKey(), KeyCode("1"));
  EXPECT_EQ(input.NextKey(), ExtendedKey(scan::kF1 + 9));
  EXPECT_EQ(input.NextKey(), KeyCode("2"));
  EXPECT_EQ(input.NextKey(), std::nullopt);
  EXPECT_FALSE(input.KeyMayBeReady());
  close(fds[0]);
  close(fds[1]);
}

// A lone ESC is Esc only once the timeout has passed since it arrived.
TEST(TerminalInputTest, LoneEscIsDecidedAfterTheTimeout) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalInput input(fds[0], TerminalFamily::kXterm, 30ms);
  ASSERT_EQ(write(fds[1], "\033", 1), 1);
  input.ReadAvailable();
  EXPECT_EQ(input.NextKey(), std::nullopt);
  const auto wait = input.TimeUntilDecided();
  ASSERT_TRUE(wait.has_value());
  EXPECT_LE(*wait, 30ms);
  std::this_thread::sleep_for(*wait);
  EXPECT_EQ(input.TimeUntilDecided(), 0ms);
  EXPECT_EQ(input.NextKey(), KeyCode("\033"));
  EXPECT_EQ(input.TimeUntilDecided(), std::nullopt);
  close(fds[0]);
  close(fds[1]);
}

// The rest of a sequence arriving in a later read completes it.
TEST(TerminalInputTest, ASplitSequenceIsOneKey) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  TerminalInput input(fds[0], TerminalFamily::kXterm, 1000ms);
  ASSERT_EQ(write(fds[1], "\033[1;", 4), 4);
  input.ReadAvailable();
  EXPECT_EQ(input.NextKey(), std::nullopt);
  EXPECT_TRUE(input.TimeUntilDecided().has_value());
  ASSERT_EQ(write(fds[1], "2Q", 2), 2);
  input.ReadAvailable();
  EXPECT_EQ(input.NextKey(), ExtendedKey(scan::kShiftF1 + 1));
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace tallywick
