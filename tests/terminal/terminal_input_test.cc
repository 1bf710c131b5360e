/*
 * Drives the terminal input through a pipe, so a test decides which bytes arrive and in which
 * read. ReadAvailable takes in what is waiting, NextEvent then hands out one decoded key per call,
 * and TimeUntilDecided tells how long an unfinished sequence may still be completed. The timeout
 * given to each input is picked to suit the case: short where it has to run out, long where it
 * must not.
 */
#include "terminal/terminal_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace tallywick {
namespace {

using namespace std::chrono_literals;

// Wrapped as NextEvent returns it, so one comparison covers both the presence of a key and its
// value.
std::optional<InputEvent> Key(const KeyCode& key) { return InputEvent{key}; }

// A pipe standing in for the terminal: the test writes, the input reads.
struct TerminalPipe {
  TerminalPipe() {
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
  }
  // Skips descriptors that are -1, either because pipe() failed or because CloseWriteEnd has
  // already closed that end.
  ~TerminalPipe() {
    for (int fd : fds) {
      if (fd >= 0) close(fd);
    }
  }
  bool Write(std::string_view bytes) const {
    return write(fds[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  // With the only write end closed, the reader meets end of file instead of an empty pipe.
  void CloseWriteEnd() {
    close(fds[1]);
    fds[1] = -1;
  }
  int ReadEnd() const { return fds[0]; }

  int fds[2] = {-1, -1};
};

// The whole text must be a number from 0 to 10000: "12x" and " 50" give the default, and so does
// 10001, which is not cut down to the limit.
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
  TerminalPipe terminal;
  TerminalInput input(terminal.ReadEnd(), TerminalFamily::kXterm, 30ms);
  EXPECT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kOpen);  // does not wait
  EXPECT_EQ(input.NextEvent(), std::nullopt);
  EXPECT_FALSE(input.KeyMayBeReady());
  EXPECT_EQ(input.TimeUntilDecided(), std::nullopt);
  terminal.CloseWriteEnd();
  EXPECT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kClosed);
}

TEST(TerminalInputTest, OneKeyPerCallInTheOrderTyped) {
  TerminalPipe terminal;
  TerminalInput input(terminal.ReadEnd(), TerminalFamily::kXterm, 30ms);
  // ESC [21~ is F10, hence kF1 + 9 below; the digits around it show that the sequence takes
  // neither neighbour with it.
  ASSERT_TRUE(terminal.Write("1\033[21~2"));
  ASSERT_EQ(input.ReadAvailable(), TerminalInput::ReadStatus::kOpen);
  EXPECT_TRUE(input.KeyMayBeReady());
  EXPECT_EQ(input.NextEvent(), Key(KeyCode("1")));
  EXPECT_EQ(input.NextEvent(), Key(ExtendedKey(scan::kF1 + 9)));
  EXPECT_EQ(input.NextEvent(), Key(KeyCode("2")));
  EXPECT_EQ(input.NextEvent(), std::nullopt);
  EXPECT_FALSE(input.KeyMayBeReady());
}

// A lone ESC is Esc only once the timeout has passed since it arrived.
TEST(TerminalInputTest, LoneEscIsDecidedAfterTheTimeout) {
  TerminalPipe terminal;
  TerminalInput input(terminal.ReadEnd(), TerminalFamily::kXterm, 30ms);
  ASSERT_TRUE(terminal.Write("\033"));
  input.ReadAvailable();
  EXPECT_EQ(input.NextEvent(), std::nullopt);
  const auto wait = input.TimeUntilDecided();
  ASSERT_TRUE(wait.has_value());
  // At most 30 ms, since part of the timeout may have passed since the read.
  EXPECT_LE(*wait, 30ms);
  std::this_thread::sleep_for(*wait);
  EXPECT_EQ(input.TimeUntilDecided(), 0ms);
  EXPECT_EQ(input.NextEvent(), Key(KeyCode("\033")));
  EXPECT_EQ(input.TimeUntilDecided(), std::nullopt);
}

// The rest of a sequence arriving in a later read completes it.
TEST(TerminalInputTest, ASplitSequenceIsOneKey) {
  // A full second, so that a slow machine does not decide the ESC between the two writes.
  TerminalPipe terminal;
  TerminalInput input(terminal.ReadEnd(), TerminalFamily::kXterm, 1000ms);
  ASSERT_TRUE(terminal.Write("\033[1;"));
  input.ReadAvailable();
  EXPECT_EQ(input.NextEvent(), std::nullopt);
  EXPECT_TRUE(input.TimeUntilDecided().has_value());
  ASSERT_TRUE(terminal.Write("2Q"));
  input.ReadAvailable();
  // In ESC [1;2Q the 2 means Shift and Q means F2, one after kShiftF1.
  EXPECT_EQ(input.NextEvent(), Key(ExtendedKey(scan::kShiftF1 + 1)));
}

}  // namespace
}  // namespace tallywick
