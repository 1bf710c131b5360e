// The command line: every option, every way it can be wrong.
#include "app/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tallywick {
namespace {

using Action = ParsedOptions::Action;

// A case's name from its command line: an option without its dashes, "-"
// between words as "_", "=" as "_is_", a "-" before a digit as "minus" and
// one alone (standard input) as "dash"; no arguments is NoArguments.
//   --equipment-byte=0x3D -> equipment_byte_is_0x3D    -r -5 -> r_minus5
std::string CommandLineName(const std::vector<std::string_view>& arguments) {
  // GoogleTest wants names of letters, digits and underscores, unique within a suite, so two
  // different command lines in one list must not come out the same here.
  if (arguments.empty()) return "NoArguments";
  std::string name;
  for (std::string_view argument : arguments) {
    if (!name.empty()) name += '_';
    // Only a dash before something other than a digit or a second dash marks a short option: "-x"
    // becomes "x". "-5" keeps its dash for the loop below to turn into "minus5", and a lone "-"
    // stays to become "dash".
    if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-' &&
        !std::isdigit(static_cast<unsigned char>(argument[1]))) {
      argument.remove_prefix(1);
    } else if (argument.starts_with("--")) {
      argument.remove_prefix(2);
    }
    for (std::size_t i = 0; i < argument.size(); ++i) {
      const char c = argument[i];
      const bool last = i + 1 == argument.size();
      if (std::isalnum(static_cast<unsigned char>(c))) {
        name += c;
      } else if (c == '-') {
        // The end of the argument is tested first, so the character after it is never read.
        // "--convert=-" gives convert_is_dash, "--equipment-byte=-1" gives
        // equipment_byte_is_minus1, and the dash inside "equipment-byte" becomes a plain
        // underscore.
        name += last ? "dash" : std::isdigit(static_cast<unsigned char>(argument[i + 1])) ? "minus" : "_";
      } else if (c == '=') {
        // Keeps "--equipment-byte=" (equipment_byte_is_nothing) apart from "--equipment-byte"
        // (equipment_byte); both are in the same list.
        name += last ? "_is_nothing" : "_is_";
      } else if (c == ' ') {
        name += '_';
      } else if (c == '+') {
        name += "plus";
      } else {
        // "file.txt" becomes file_dot_txt. Characters without a rule of their own, such as the
        // slashes of a path, all become "_x_", so paths that differ only in such characters would
        // share a name.
        name += c == '.' ? "_dot_" : "_x_";
      }
    }
  }
  return name;
}

struct OptionCase {
  std::vector<std::string_view> arguments;
  Action action;
  // The 0 in the help, version and error rows is never compared.
  int equipment_byte;  // for kRun
  bool mouse = true;   // for kRun
};

// GoogleTest finds this by the namespace of OptionCase and prints the command line when a case
// fails, instead of the bytes of the struct.
void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << "tallywick";
  for (std::string_view argument : c.arguments) *os << ' ' << argument;
}

// The fixture is empty: it only ties the case type to the TEST_P body and to the list of cases
// that GetParam() draws from.
class ParseOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ParseOptionsTest, GivesTheActionAndTheEquipmentByte) {
  const OptionCase& c = GetParam();
  const ParsedOptions parsed = ParseOptions(c.arguments);
  EXPECT_EQ(parsed.action, c.action) << parsed.error;
  if (c.action == Action::kRun) {
    EXPECT_EQ(parsed.program.equipment_byte, c.equipment_byte);
    EXPECT_EQ(parsed.mouse, c.mouse);
  }
  if (c.action == Action::kError) {
    EXPECT_FALSE(parsed.error.empty());
  }
}

// The byte may be decimal or hexadecimal, in either letter case: 47 is 2 * 16 + 15, so 0x2F, and
// "0X6d" is 0x6D. 0 and 255 are the ends of the range; -1 and 256 lie just outside. An unknown
// option is an error even with --help after it, and --single-page cannot be combined with a byte
// given outright.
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
                      OptionCase{{"--help"}, Action::kShowHelp, 0},
                      OptionCase{{"--version"}, Action::kShowVersion, 0},
                      OptionCase{{"--bogus", "--help"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=256"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=-1"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=0x"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte=12z"}, Action::kError, 0},
                      OptionCase{{"--equipment-byte="}, Action::kError, 0},
                      OptionCase{{"--equipment-byte"}, Action::kError, 0},
                      OptionCase{{"--single-page", "--equipment-byte=0x2D"}, Action::kError, 0},
                      OptionCase{{"-x"}, Action::kError, 0},
                      OptionCase{{"file.txt"}, Action::kError, 0}),
    [](const ::testing::TestParamInfo<OptionCase>& case_info) { return CommandLineName(case_info.param.arguments); });

// The shell modes: the request each command line makes, or its error.
struct ShellCase {
  std::vector<std::string_view> arguments;
  ShellRequest::Mode mode;  // kNone: a usage error
  std::string_view argument = "";
  // The defaults are checked too: a row that leaves the flags out expects them to be off.
  bool stack = false;
  bool complement = false;
};

using Mode = ShellRequest::Mode;

class ParseShellOptionsTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(ParseShellOptionsTest, GivesTheRequestOrAnError) {
  const ShellCase& c = GetParam();
  const ParsedOptions parsed = ParseOptions(c.arguments);
  // For a usage error it is enough here that there is some message; the exact words are checked by
  // OptionErrorWordingTest.
  if (c.mode == Mode::kNone) {
    EXPECT_EQ(parsed.action, Action::kError);
    EXPECT_FALSE(parsed.error.empty());
    return;
  }
  // Stops the case on a wrong action, since the request's fields would then only add failures that
  // hide the first one.
  ASSERT_EQ(parsed.action, Action::kShell) << parsed.error;
  EXPECT_EQ(parsed.shell.mode, c.mode);
  EXPECT_EQ(parsed.shell.argument, c.argument);
  EXPECT_EQ(parsed.shell.stack, c.stack);
  EXPECT_EQ(parsed.shell.complement, c.complement);
}

// A mode option takes the next argument as its value even when that begins with a dash, so "-r -5"
// asks for the words "-5". The flags may stand before or after the mode, and repeating one changes
// nothing, but --stack belongs to --rpn alone and --complement to --convert alone. "-rx" is an
// error, not "-r" with the value "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseShellOptionsTest,
    ::testing::Values(ShellCase{{"--rpn", "2 3 +"}, Mode::kRpn, "2 3 +"},
                      ShellCase{{"-r", "2 3 +", "--stack"}, Mode::kRpn, "2 3 +", true},
                      ShellCase{{"--stack", "--rpn=1 chs"}, Mode::kRpn, "1 chs", true},
                      ShellCase{{"-r", "-"}, Mode::kRpn, "-"},
                      ShellCase{{"-r", "-5"}, Mode::kRpn, "-5"},
                      ShellCase{{"--convert", "-1"}, Mode::kConvert, "-1"},
                      ShellCase{{"-c", "0x1F", "--complement"}, Mode::kConvert, "0x1F", false, true},
                      ShellCase{{"--convert=-"}, Mode::kConvert, "-"},
                      ShellCase{{"--rpn"}, Mode::kNone},
                      ShellCase{{"-c"}, Mode::kNone},
                      ShellCase{{"--stack"}, Mode::kNone},
                      ShellCase{{"-c", "1", "--stack"}, Mode::kNone},
                      ShellCase{{"-r", "1", "--complement"}, Mode::kNone},
                      ShellCase{{"-r", "1", "-c", "1"}, Mode::kNone},
                      ShellCase{{"-r", "1", "--single-page"}, Mode::kNone},
                      ShellCase{{"--equipment-byte=0x2D", "-c", "1"}, Mode::kNone},
                      ShellCase{{"-rx"}, Mode::kNone},
                      ShellCase{{"-r", "1", "--stack", "--stack"}, Mode::kRpn, "1", true},
                      ShellCase{{"--plain", "-c", "1", "--plain"}, Mode::kConvert, "1"},
                      ShellCase{{"--plain"}, Mode::kNone}),
    [](const ::testing::TestParamInfo<ShellCase>& case_info) { return CommandLineName(case_info.param.arguments); });

// --plain reaches the request of either mode.
TEST(ParseShellOptionsPlainTest, SetsPlainForBothModes) {
  // The flag is tried after a short mode option and before a long one; the last check shows that
  // it is off unless asked for.
  EXPECT_TRUE(ParseOptions({"-r", "1", "--plain"}).shell.plain);
  EXPECT_TRUE(ParseOptions({"--plain", "--convert=1"}).shell.plain);
  EXPECT_FALSE(ParseOptions({"-r", "1"}).shell.plain);
}

// The usage errors say what is wrong in words a user can act on.
struct WordingCase {
  // Given by hand, because these cases are about a rule and its message rather than the form of
  // the command line.
  const char* name;
  std::vector<std::string_view> arguments;
  // Compared as a whole, so a change to a message in the parser has to be made here as well.
  std::string_view error;
};

class OptionErrorWordingTest : public ::testing::TestWithParam<WordingCase> {};

TEST_P(OptionErrorWordingTest, NamesWhatIsWrong) {
  const ParsedOptions parsed = ParseOptions(GetParam().arguments);
  EXPECT_EQ(parsed.action, Action::kError);
  EXPECT_EQ(parsed.error, GetParam().error);
}

// The messages use the long name even where the short one was typed: "-c 1 --convert=2" counts as
// the same option twice and is reported as --convert.
INSTANTIATE_TEST_SUITE_P(
    Wording, OptionErrorWordingTest,
    ::testing::Values(
        WordingCase{"ValueOptionTwice", {"--rpn", "A", "--rpn", "B"}, "--rpn is repeated: give it once"},
        WordingCase{"ValueOptionTwiceInOtherForms", {"-c", "1", "--convert=2"}, "--convert is repeated: give it once"},
        WordingCase{"EquipmentByteTwice", {"--equipment-byte=1", "--equipment-byte", "2"},
                    "--equipment-byte is repeated: give it once"},
        WordingCase{"BothShellModes", {"-r", "1", "-c", "1"}, "--rpn and --convert: one at a time"},
        WordingCase{"PlainWithoutAShellMode", {"--plain"}, "--plain goes with --rpn or --convert"},
        WordingCase{"StackWithConvert", {"-c", "1", "--stack"}, "--stack goes with --rpn"},
        WordingCase{"AValueMissing", {"--rpn"}, "--rpn needs WORDS"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// --keep takes its FILE only after "=": the next argument is never its value.
struct KeepCase {
  std::vector<std::string_view> arguments;
  Action action;
  bool keep = false;
  // Empty for a bare --keep, where only keep is true. "--keep=" is an error, so an empty file
  // cannot also mean a name left blank.
  std::string_view file = "";
  std::string_view shell_argument = "";
};

class ParseKeepOptionTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(ParseKeepOptionTest, GivesTheFileOrAnError) {
  const KeepCase& c = GetParam();
  const ParsedOptions parsed = ParseOptions(c.arguments);
  ASSERT_EQ(parsed.action, c.action) << parsed.error;
  // The error rows give only a command line and an action; their other fields are defaults and say
  // nothing about the parser.
  if (c.action == Action::kError) return;
  EXPECT_EQ(parsed.keep.keep, c.keep);
  EXPECT_EQ(parsed.keep.file, c.file);
  EXPECT_EQ(parsed.shell.argument, c.shell_argument);
}

// In "--keep --rpn 5" the second argument is read as an option, which leaves the file empty and
// gives "5" to --rpn. In "--keep file" the word is left over as a stray argument, hence the error.
// Keeping goes with the full program and with --rpn, but not with --convert.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseKeepOptionTest,
    ::testing::Values(KeepCase{{}, Action::kRun},
                      KeepCase{{"--keep"}, Action::kRun, true},
                      KeepCase{{"--keep=/tmp/r"}, Action::kRun, true, "/tmp/r"},
                      KeepCase{{"--keep", "--rpn", "5"}, Action::kShell, true, "", "5"},
                      KeepCase{{"-r", "5 +", "--keep=my registers"}, Action::kShell, true, "my registers", "5 +"},
                      KeepCase{{"--keep", "file"}, Action::kError},
                      KeepCase{{"--keep="}, Action::kError},
                      KeepCase{{"--keep", "--convert", "5"}, Action::kError},
                      KeepCase{{"-c", "5", "--keep=f"}, Action::kError}),
    [](const ::testing::TestParamInfo<KeepCase>& case_info) { return CommandLineName(case_info.param.arguments); });

// The help lists exactly these options, each on a line of its own in the
// form written here with words after it, and the parser takes each of them.
TEST(HelpText, ListsEveryOptionInItsForm) {
  const struct {
    std::string_view form;
    // Some options are valid only beside another, as --stack is with --rpn, so each row gives a
    // whole command line.
    std::vector<std::string_view> arguments;  // a command line that uses it
  } kOptions[] = {
      {"--equipment-byte=N", {"--equipment-byte=0x2D"}},
      {"--single-page", {"--single-page"}},
      {"--no-mouse", {"--no-mouse"}},
      {"-r, --rpn=WORDS", {"-r", "1"}},
      {"--stack", {"--rpn", "1", "--stack"}},
      {"-c, --convert=VALUE", {"-c", "1"}},
      {"--complement", {"--convert", "1", "--complement"}},
      {"--plain", {"--rpn", "1", "--plain"}},
      {"--keep[=FILE]", {"--keep=registers"}},
      {"--help", {"--help"}},
      {"--version", {"--version"}},
  };
  std::vector<std::string> expected;
  for (const auto& option : kOptions) {
    expected.emplace_back(option.form);
    EXPECT_NE(ParseOptions(option.arguments).action, Action::kError) << option.form;
  }
  // A line of the list: two blanks, the form, two or more blanks, its words.
  std::vector<std::string> listed;
  std::istringstream help(HelpText());
  for (std::string line; std::getline(help, line);) {
    // Headings and lines that continue a description do not begin with two blanks and a dash, so
    // they are passed over.
    if (!line.starts_with("  -")) continue;
    // The search starts behind the indent, whose own two blanks would match at once. For "
    // --stack    words" gap is 9 and the form is the 7 characters from position 2. Single blanks,
    // as in "-r, --rpn=WORDS", do not end a form.
    const std::size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    EXPECT_NE(line.find_first_not_of(' ', gap), std::string::npos) << line << ": no words after it";
    listed.push_back(line.substr(2, gap - 2));
  }
  // Order counts as well as content: a new option needs its row in kOptions at the same place it
  // has in the help.
  EXPECT_EQ(listed, expected);
}

TEST(HelpText, FitsAnEightyColumnTerminal) {
  const std::string help = HelpText();
  std::size_t start = 0;
  // end stands on the newline, so end - start is the line's length without it, and a line of
  // exactly 80 passes. The next line starts one past the newline; an empty line gives 0.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
  }
}

}  // namespace
}  // namespace tallywick
