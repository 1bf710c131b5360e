// The pseudo-terminal driver: the terminal and the environment the program
// finds, and how its end shows.
#include "tests/support/pty_program.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>

namespace tallywick::testing {
namespace {

PtyOptions Shell(const std::string& command) {
  PtyOptions options;
  options.argv = {"sh", "-c", command};
  return options;
}

constexpr char kShowTerminal[] = R"(stty size; echo "[$TERM|$LANG|$LC_ALL|$EXTRA]")";

TEST(PtyProgramTest, TheProgramFindsItsTerminalAndOnlyTheVariablesMeantForIt) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);  // ours; it would change the program's locale
  for (bool inherit : {false, true}) {
    PtyOptions options = Shell(kShowTerminal);
    options.rows = 30;
    options.columns = 100;
    options.term = "vt100";
    options.environment = {"EXTRA=yes"};
    options.inherit_environment = inherit;
    PtyProgram run(options);
    EXPECT_TRUE(run.WaitForText("30 100")) << run.Output();
    EXPECT_TRUE(run.WaitForText("[vt100|C.UTF-8||yes]")) << "inherited " << inherit << ": " << run.Output();
    const std::optional<Ending> ending = run.WaitForEnd();
    ASSERT_TRUE(ending);
    EXPECT_EQ(DescribeStatus(ending->wait_status), "exit status 0");
  }
  unsetenv("LC_ALL");
}

TEST(PtyProgramTest, AProgramThatCannotStartEndsWithStatus127) {
  PtyOptions options;
  options.argv = {"/nonexistent/program"};
  PtyProgram run(options);
  const std::optional<Ending> ending = run.WaitForEnd();
  ASSERT_TRUE(ending);
  EXPECT_EQ(DescribeStatus(ending->wait_status), "exit status 127");
  EXPECT_NE(run.ErrorOutput().find("cannot start"), std::string::npos);
}

// Without our hold on its side, the terminal reads as closed once the
// program has ended: a reader learns of the end without asking for it.
TEST(PtyProgramTest, WithoutAHoldOnTheTerminalItsEndReadsAsClosed) {
  PtyOptions options = Shell("echo done");
  options.hold_terminal = false;
  PtyProgram run(options);
  EXPECT_TRUE(run.PumpUntil([&] { return run.ReadSome(std::chrono::milliseconds(10)) == ReadStatus::kClosed; }));
  EXPECT_NE(run.Output().find("done"), std::string::npos) << run.Output();
  EXPECT_FALSE(run.ModesNow());
}

}  // namespace
}  // namespace tallywick::testing
