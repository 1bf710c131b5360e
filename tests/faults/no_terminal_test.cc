// Standard input or standard output not a terminal: the program refuses with
// kExitUsage and a message on standard error, and leaves the terminal it was
// given as it was: not a byte sent to it, its modes unchanged.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "console/exit_status.h"
#include "tests/faults/program_on_pty.h"
#include "tests/faults/terminal_state.h"
#include "tests/support/pty_program.h"

namespace tallywick::testing {
namespace {

struct StreamsCase {
  const char* name;
  Stream input;
  Stream output;
};

void PrintTo(const StreamsCase& c, std::ostream* os) { *os << c.name; }

class NoTerminal : public ::testing::TestWithParam<StreamsCase> {};

TEST_P(NoTerminal, RefusesWithStatus2AndLeavesTheTerminalAlone) {
  PtyOptions options = TallywickOptions();
  options.input = GetParam().input;
  options.output = GetParam().output;
  PtyProgram run(options);
  const auto ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value()) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == kExitUsage)
      << DescribeStatus(ending->wait_status);
  EXPECT_EQ(run.ErrorOutput(), "tallywick: standard input and output must be a terminal (in a pipe: --rpn - or --convert -)\n");
  EXPECT_EQ(run.Output(), "");
  EXPECT_EQ(run.PipedOutput(), "");
  const auto modes = run.ModesNow();
  ASSERT_TRUE(modes.has_value());
  EXPECT_EQ(ModesDifference(run.ModesBefore(), *modes), "");
  EXPECT_TRUE(run.NothingLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Streams, NoTerminal,
    ::testing::Values(StreamsCase{"InputFromAPipe", Stream::kPipe, Stream::kTerminal},
                      StreamsCase{"InputFromDevNull", Stream::kDevNull, Stream::kTerminal},
                      StreamsCase{"OutputToAPipe", Stream::kTerminal, Stream::kPipe},
                      StreamsCase{"OutputToDevNull", Stream::kTerminal, Stream::kDevNull},
                      StreamsCase{"NeitherATerminal", Stream::kPipe, Stream::kPipe}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace tallywick::testing
