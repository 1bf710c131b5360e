#include "terminal/terminal_modes.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace tallywick {
namespace {

// The modes of a fresh pseudo-terminal: cooked, as a shell leaves them.
class PseudoTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    close(master_);
    close(slave_);
  }
  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }
  int master_ = -1;
  int slave_ = -1;
};

TEST_F(PseudoTerminal, RawModesPassEveryKeyByteThroughUnchanged) {
  const termios cooked = Modes();
  ASSERT_TRUE(cooked.c_lflag & ICANON);
  const termios raw = RawModes(cooked);
  EXPECT_FALSE(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN));  // no echo, no line editing, no signals
  EXPECT_FALSE(raw.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP));
  EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
  EXPECT_EQ(cfgetispeed(&raw), cfgetispeed(&cooked));  // the line itself is untouched
}

TEST_F(PseudoTerminal, RestoreGivesBackTheModesFound) {
  const termios found = Modes();
  const SavedModes saved = SaveModes(slave_, slave_);
  SetRawModes(saved);
  EXPECT_FALSE(Modes().c_lflag & ICANON);
  // Ctrl-C arrives as a byte, not as a signal.
  ASSERT_EQ(write(master_, "\003", 1), 1);
  char byte = 0;
  ASSERT_EQ(read(slave_, &byte, 1), 1);
  EXPECT_EQ(byte, '\003');
  RestoreModes(saved);
  const termios back = Modes();
  EXPECT_EQ(back.c_lflag, found.c_lflag);
  EXPECT_EQ(back.c_iflag, found.c_iflag);
  EXPECT_EQ(back.c_oflag, found.c_oflag);
  EXPECT_EQ(back.c_cflag, found.c_cflag);
}

}  // namespace
}  // namespace tallywick
