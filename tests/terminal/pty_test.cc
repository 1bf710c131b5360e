// The exact bytes the back-end sends, and the terminal going away under the
// program, on a pseudo-terminal of our own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/exit_status.h"
#include "tests/support/pty_program.h"

namespace tallywick::testing {
namespace {

const std::string kKeyshow = KEYSHOW_PATH;

// keyshow started and its first screen drawn.
std::unique_ptr<PtyProgram> StartKeyshow(bool ignore_hangup = false) {
  PtyOptions options;
  options.argv = {kKeyshow};
  options.ignore_hangup = ignore_hangup;
  auto run = std::make_unique<PtyProgram>(options);
  EXPECT_TRUE(run->WaitForText("COUNT 0")) << run->Output();
  return run;
}

// Waits until `text` has been sent at or after `from`; where it ends.
std::optional<std::size_t> EndOfText(PtyProgram& run, std::string_view text, std::size_t from = 0) {
  const std::optional<std::size_t> at = run.WaitForText(text, from);
  if (!at) return std::nullopt;
  return *at + text.size();
}

// The terminal closed under the program: it must end, with kExitTerminalClosed, rather
// than spin on a dead terminal.  SIGHUP is ignored, as under nohup, so that
// the program sees its input end rather than the signal.
TEST(PtyTest, TheProgramEndsWithStatus3WhenTheTerminalGoesAway) {
  auto run = StartKeyshow(/*ignore_hangup=*/true);
  run->CloseTerminal();
  const std::optional<Ending> ending = run->WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end when its terminal went away";
  ASSERT_TRUE(WIFEXITED(ending->wait_status)) << DescribeStatus(ending->wait_status);
  EXPECT_EQ(WEXITSTATUS(ending->wait_status), kExitTerminalClosed);
}

// The first screen switches the keypad to numeric mode and never to
// application mode.
TEST(PtyTest, TheKeypadIsSetToNumericMode) {
  auto run = StartKeyshow();
  run->Type("1");
  ASSERT_TRUE(run->WaitForText("1 KEY 49")) << run->Output();
  EXPECT_NE(run->Output().find("\033>"), std::string::npos);
  EXPECT_EQ(run->Output().find("\033="), std::string::npos);
}

// After a key only the cells that changed are sent: the rows that stayed the
// same are not drawn again.
TEST(PtyTest, AKeySendsOnlyWhatChanged) {
  auto run = StartKeyshow();
  run->Type("1");
  const std::optional<std::size_t> first_key = EndOfText(*run, "1 KEY 49");
  ASSERT_TRUE(first_key) << run->Output();
  run->Type("2");
  const std::optional<std::size_t> second_key = EndOfText(*run, "2 KEY 50", *first_key);
  ASSERT_TRUE(second_key) << run->Output();
  const std::string update = run->Output().substr(*first_key, *second_key - *first_key);
  EXPECT_EQ(update.find("NORMAL"), std::string::npos) << update;
  EXPECT_EQ(update.find("1 KEY 49"), std::string::npos) << update;
  EXPECT_EQ(update.find("\033[2J"), std::string::npos) << update;
}

// keyshow rings the bell at a key without a PC scan code.
TEST(PtyTest, BeepRingsTheBell) {
  auto run = StartKeyshow();
  run->Type("\033[99~");
  EXPECT_TRUE(run->WaitForText("\a")) << run->Output();
}

}  // namespace
}  // namespace tallywick::testing
