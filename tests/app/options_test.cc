// The command line: every option, every way it can be wrong.
#include "app/options.h"

#include <gtest/gtest.h>

namespace tallywick {
namespace {

using Action = ParsedOptions::Action;

// The last two fields are compared only for kRun, so the 0 in the help, version and error rows is
// a mere filler.
struct OptionCase {
  std::vector<std::string_view> arguments;
  Action action;
  int equipment_byte;  // for kRun
  bool mouse = true;   // for kRun
};

class ParseOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ParseOptionsTest, GivesTheActionAndTheEquipmentByte) {
  const OptionCase& c = GetParam();
  const ParsedOptions parsed = ParseOptions(c.arguments);
  // A row that should run but is refused prints the parser's own message here.
  EXPECT_EQ(parsed.action, c.action) << parsed.error;
  if (c.action == Action::kRun) {
    EXPECT_EQ(parsed.program.equipment_byte, c.equipment_byte);
    EXPECT_EQ(parsed.mouse, c.mouse);
  }
  if (c.action == Action::kError) {
    EXPECT_FALSE(parsed.error.empty());
  }
}

// A plain start gives 0x2D, and --single-page adds bit 0x40 to make 0x6D. A number may be decimal
// (47 is 0x2F) or hexadecimal after 0x or 0X, may follow an equals sign or stand as the next
// argument, and must lie in 0 to 255. A wrong option wins over a later --help, and --single-page
// together with --equipment-byte is an error even when the value is the plain start's 0x2D.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseOptionsTest,
    ::testing::Values(OptionCase{{}, Action::kRun, 0x2D},
                      OptionCase{{"--single-page"}, Action::kRun, 0x6D},
                      OptionCase{{"--no-mouse"}, Action::kRun, 0x2D, false},
                      OptionCase{{"--single-page", "--no-mouse"}, Action::kRun, 0x6D, false},
                      OptionCase{{"--equipment-byte=0x3D"}, Action::kRun, 0x3D},
                      OptionCase{{"--equipment-byte=47"}, Action::kRun, 0x2F},
                      OptionCase{{"--equipment-byte", "0X6d"}, Action::kRun, 0x6D},
                      OptionCase{{"--equipment-byte=255"}, Action::kRun, 255},
                      OptionCase{{"--equipment-byte=0"}, Action::kRun, 0},
                      OptionCase{{"--help"}, Action::kHelp, 0},
                      OptionCase{{"--version"}, Action::kVersion, 0},
                      OptionCase{{"--bogus", "--help"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=256"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=-1"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=0x"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=12z"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte="}, Action::kError, 0},
                      OptionCase{{"--equipment-byte"}, Action::kError, 0},
                      OptionCase{{"--single-page", "--equipment-byte=0x2D"}, Action::kError, 0},
                      OptionCase{{"-x"}, Action::kError, 0},
                      OptionCase{{"file.txt"}, Action::kError, 0}));

// The loop runs over the option table itself, so an option added there but left out of the help
// text fails here with no change to the test.
TEST(HelpText, NamesEveryOptionOfTheTable) {
  const std::string help = HelpText();
  for (const OptionSpec& option : kOptionTable) {
    EXPECT_NE(help.find(option.name), std::string::npos) << option.name;
    EXPECT_NE(help.find(option.help), std::string::npos) << option.name;
  }
}

TEST(HelpText, FitsAnEightyColumnTerminal) {
  const std::string help = HelpText();
  std::size_t start = 0;
  // end - start is the line without its newline, so exactly 80 passes; start then moves just past
  // the newline.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
  }
}

}  // namespace
}  // namespace tallywick
