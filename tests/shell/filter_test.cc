// The program in a shell pipeline: input from a pipe, output to files, no
// terminal anywhere (the run is in a session of its own).  Line order, a
// failing line among good ones, and the exit status of the worst line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "console/exit_status.h"

namespace tallywick {
namespace {

// What one run left behind: the bytes of both streams and the exit status, or -1 when the shell
// itself did not end by exiting.
struct PipeRun {
  std::string out;
  std::string err;
  int status;
};

// Binary mode keeps carriage returns and line ends as they were written. A file that cannot be
// opened reads as empty text, not as a failure.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// `input` piped into the program with `arguments` (a shell word list).
PipeRun RunInPipe(const std::string& input, const std::string& arguments) {
  // The process number keeps test processes running side by side apart. Runs within one process
  // share the path, so each must finish and clean up before the next.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tallywick-pipe-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner scope closes the file, and so flushes it, before the shell's cat reads it.
    std::ofstream file(dir / "in", std::ios::binary);
    file << input;
  }
  // cat makes standard input a real pipe, and setsid leaves the program no controlling terminal to
  // open. The arguments go in unquoted, so a case can do its own shell quoting, as in -r '1 0 /'.
  // The pipeline's status is that of its last command, not of cat.
  const std::string command = "cat '" + (dir / "in").string() + "' | setsid " TALLYWICK_BINARY " " + arguments +
                              " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  // Both files are read here, before the directory is removed. A program killed by a signal
  // normally shows as a status above 128, because the shell still exits by itself.
  PipeRun run{FileText(dir / "out"), FileText(dir / "err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::filesystem::remove_all(dir);
  return run;
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// Both streams are compared byte for byte.
struct PipeCase {
  std::string name;
  std::string input;
  std::string arguments;
  std::string out;
  std::string err;
  int status;
};

// These blocks must stay above the table, which joins them while it is being initialized. Each
// ends with the blank line that separates one value's answer from the next.
const std::string kBlock255 = "Decimal: 255.\nHexadecimal: FF\nBinary: 1111 1111\nOctal: 377.\n\n";
const std::string kBlockMinus1 = "Decimal: -1.\nHexadecimal: FFFF\nBinary: 1111 1111 1111 1111\nOctal: 177,777.\n\n";

// A failing line leaves nothing on standard output, and the lines after it are still answered. A
// usage error outranks a calculator error whatever their order. An empty line counts as a line:
// with --stack it gives five zeros. Negative values show as 16 bits: -31 is 65536 - 31 = 65505,
// which is FFE1. A single value or line from the command line has no line number in its message,
// and a single conversion lacks the closing blank line, hence the substr.
const PipeCase kPipeCases[] = {
    {"ConversionsInOrder", "255\n-1\n", "-c -", kBlock255 + kBlockMinus1, "", kExitNormal},
    {"ARefusedValueInTheMiddle", "255\n0x1G\n-1\n", "--convert -", kBlock255 + kBlockMinus1,
     "tallywick: line 2: '0x1G': the hexadecimal entry refuses it\n", kExitUsage},
    {"ARangeErrorInTheMiddle", "255\n1048576\n-1\n", "-c -", kBlock255 + kBlockMinus1,
     "tallywick: line 2: Out of Range\n", kExitFatalError},
    {"ComplementBlocksOfEight", "0x1F\n", "-c - --complement",
     "Decimal: 31.\nHexadecimal: 1F\nBinary: 0001 1111\nOctal: 37.\n"
     "Decimal: -31.\nHexadecimal: FFE1\nBinary: 1111 1111 1110 0001\nOctal: 177,741.\n\n",
     "", kExitNormal},
    {"CalculatorLinesEachAfresh", "1 2 +\n5 sto 1 rcl 1 *\nrcl 1\n", "-r -", "3\n25\n0\n", "", kExitNormal},
    {"AnErrorInTheMiddle", "1 2 +\n1 0 /\n3 sq\n", "--rpn -", "3\n9\n", "tallywick: line 2: Division by Zero\n",
     kExitFatalError},
    {"TheWorstLineGivesTheStatus", "1 0 /\nfoo\n2\n", "-r -", "2\n",
     "tallywick: line 1: Division by Zero\ntallywick: line 2: word 1 'foo': not a number and not a word\n", kExitUsage},
    {"TheStackPerLine", "1 2\n", "-r - --stack", "0\n0\n0\n1\n2\n", "", kExitNormal},
    {"NoStackLevelOrEntryLeftForTheNextLine", "1 2 3 4 5\n\n6\n", "-r - --stack",
     "1\n2\n3\n4\n5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n6\n", "", kExitNormal},
    {"NoErrorMessageLeftForTheNextLine", "1 0 /\n2 3 +\n", "-r -", "5\n", "tallywick: line 1: Division by Zero\n",
     kExitFatalError},
    {"NoComplementLeftForTheNextValue", "0x1F\n0x1F\n", "-c - --complement",
     "Decimal: 31.\nHexadecimal: 1F\nBinary: 0001 1111\nOctal: 37.\n"
     "Decimal: -31.\nHexadecimal: FFE1\nBinary: 1111 1111 1110 0001\nOctal: 177,741.\n\n"
     "Decimal: 31.\nHexadecimal: 1F\nBinary: 0001 1111\nOctal: 37.\n"
     "Decimal: -31.\nHexadecimal: FFE1\nBinary: 1111 1111 1110 0001\nOctal: 177,741.\n\n",
     "", kExitNormal},
    {"ALastLineWithoutItsEnd", "1 2 +\n4 sqrt", "-r -", "3\n2\n", "", kExitNormal},
    {"CarriageReturnsBeforeTheLineEnds", "1 2 +\r\n0x10\r\n", "-r -", "3\n",
     "tallywick: line 2: word 1 '0x10': not a number and not a word\n", kExitUsage},
    {"NoLinesNoAnswers", "", "-r -", "", "", kExitNormal},
    {"OneLineFromTheCommandLine", "", "-r '2 3 + 4 *'", "20\n", "", kExitNormal},
    {"OneFailingLineFromTheCommandLine", "", "-r '1 0 /'", "", "tallywick: Division by Zero\n", kExitFatalError},
    {"OneValueFromTheCommandLine", "", "--convert=-1", kBlockMinus1.substr(0, kBlockMinus1.size() - 1), "",
     kExitNormal},
};

class FilterTest : public ::testing::TestWithParam<PipeCase> {};

TEST_P(FilterTest, AnswersEachLineInTurn) {
  const PipeCase& c = GetParam();
  const PipeRun run = RunInPipe(c.input, c.arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// Tests are listed by case name instead of by index.
INSTANTIATE_TEST_SUITE_P(Pipes, FilterTest, ::testing::ValuesIn(kPipeCases),
                         [](const ::testing::TestParamInfo<PipeCase>& case_info) { return case_info.param.name; });

// Many lines come out in the order they went in, each answered on its own.
TEST(FilterOrderTest, TenThousandLinesComeOutInOrder) {
  std::string input, expected;
  // Line n adds 1 to n, so "41 1 +" must give 42. As the answers all differ, a lost, repeated or
  // swapped one changes the text.
  for (int n = 0; n < 10000; ++n) {
    input += std::to_string(n) + " 1 +\n";
    expected += std::to_string(n + 1) + "\n";
  }
  const PipeRun run = RunInPipe(input, "-r -");
  EXPECT_EQ(run.status, kExitNormal) << run.err;
  // A plain truth check keeps a failure from printing both texts of ten thousand lines.
  EXPECT_TRUE(run.out == expected) << "the answers differ from the lines' order";
}

// Nothing of a terminal reaches a pipe: no escape sequence, no bell.
TEST(FilterOrderTest, WritesNoTerminalControls) {
  const PipeRun run = RunInPipe("255\n0b101\n", "-c -");
  // find_first_of looks for either byte, escape or bell, not for the two in a row.
  EXPECT_EQ(run.out.find_first_of("\x1b\x07"), std::string::npos);
  EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos);
}

// The full-screen program still needs a terminal.
TEST(FilterOrderTest, TheScreensWithoutATerminalAreStillAUsageError) {
  // With no arguments the full-screen program is asked for, while its input is an empty pipe and
  // its output a file.
  const PipeRun run = RunInPipe("", "");
  EXPECT_EQ(run.status, kExitUsage);
  EXPECT_EQ(run.err, "tallywick: standard input and output must be a terminal (in a pipe: --rpn - or --convert -)\n");
}

}  // namespace
}  // namespace tallywick
