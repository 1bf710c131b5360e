// The exact bytes the back-end sends, and the terminal going away under the
// program, on a pseudo-terminal of our own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "tests/terminal/pty_run.h"

namespace tallywick::testing {
namespace {

const std::string kKeyshow = KEYSHOW_PATH;

// keyshow started and its first screen drawn.
std::unique_ptr<PtyRun> StartKeyshow(const PtyRun::Options& options = {}) {
  auto run = std::make_unique<PtyRun>(kKeyshow, options);
  EXPECT_TRUE(run->ReadUntil("COUNT 0")) << run->Output();
  return run;
}

// The terminal closed under the program: it must end, with status 3, rather
// than spin on a dead terminal.  SIGHUP is ignored, as under nohup, so that
// the program sees its input end rather than the signal.
TEST(PtyTest, TheProgramEndsWithStatus3WhenTheTerminalGoesAway) {
  auto run = StartKeyshow({.ignore_hangup = true});
  run->Hangup();
  const auto status = run->WaitForEnd();
  ASSERT_TRUE(status.has_value()) << "the program did not end when its terminal went away";
  ASSERT_TRUE(WIFEXITED(*status)) << "wait status " << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 3);
}

// The first screen switches the keypad to numeric mode and never to
// application mode.
TEST(PtyTest, TheKeypadIsSetToNumericMode) {
  auto run = StartKeyshow();
  run->Type("1");
  ASSERT_TRUE(run->ReadUntil("1 KEY 49")) << run->Output();
  EXPECT_NE(run->Output().find("\033>"), std::string::npos);
  EXPECT_EQ(run->Output().find("\033="), std::string::npos);
}

// After a key only the cells that changed are sent: the rows that stayed the
// same are not drawn again.
TEST(PtyTest, AKeySendsOnlyWhatChanged) {
  auto run = StartKeyshow();
  run->Type("1");
  ASSERT_TRUE(run->ReadUntil("1 KEY 49")) << run->Output();
  const std::size_t first_key = run->Output().size();
  run->Type("2");
  ASSERT_TRUE(run->ReadUntil("2 KEY 50")) << run->Output();
  const std::string update = run->Output().substr(first_key);
  EXPECT_EQ(update.find("NORMAL"), std::string::npos) << update;
  EXPECT_EQ(update.find("1 KEY 49"), std::string::npos) << update;
  EXPECT_EQ(update.find("\033[2J"), std::string::npos) << update;
}

// keyshow rings the bell at a key without a PC scan code.
TEST(PtyTest, BeepRingsTheBell) {
  auto run = StartKeyshow();
  run->Type("\033[99~");
  EXPECT_TRUE(run->ReadUntil("\a")) << run->Output();
}

}  // namespace
}  // namespace tallywick::testing
