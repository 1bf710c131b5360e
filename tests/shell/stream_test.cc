// The filters as other programs use them: a coprocess that writes a line and
// waits for its answer (through pipes and at a pseudo-terminal), a line far
// too long among good ones, a reader that goes away while SIGPIPE is
// ignored, and --plain numbers read back by Python and awk.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "tests/support/deadline.h"
#include "tests/support/process_probe.h"
#include "tests/support/pty_program.h"

namespace tallywick {
namespace {

using Clock = std::chrono::steady_clock;

// The program with its standard input, output and error on pipes of ours.
class Coprocess {
 public:
  explicit Coprocess(const std::vector<std::string>& arguments) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      std::vector<char*> argv = {const_cast<char*>(TALLYWICK_BINARY)};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    output_ = out[0];
    error_ = err[0];
    signal(SIGPIPE, SIG_IGN);  // a write to a program that has gone fails instead
  }
  ~Coprocess() {
    CloseInput();
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(output_);
    close(error_);
  }

  pid_t Pid() const { return pid_; }

  bool Write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = write(input_, text.data(), text.size());
      if (written <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  void CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  // Reads standard output until what came since the last call holds
  // `expected` (then returns all of it), or the deadline passes (nullopt).
  std::optional<std::string> ReadUntil(std::string_view expected) {
    const Clock::time_point end = Clock::now() + testing::kDeadline;
    while (pending_.find(expected) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[4096];
      const ssize_t got = read(output_, buffer, sizeof buffer);
      if (got <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<std::size_t>(got));
    }
    std::string text;
    text.swap(pending_);
    return text;
  }

  // Closes its input and waits for its end: its exit status and what it
  // wrote on standard error.
  std::pair<int, std::string> Finish() {
    CloseInput();
    std::string error;
    char buffer[4096];
    for (ssize_t got; (got = read(error_, buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<std::size_t>(got));
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, error};
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1, output_ = -1, error_ = -1;
  std::string pending_;
  bool reaped_ = false;
};

// Each answer arrives while the input stays open: the filter never waits
// for more lines before it answers the ones it has.
TEST(CoprocessTest, EachRpnAnswerArrivesBeforeTheNextLineIsWritten) {
  Coprocess run({"--rpn", "-"});
  ASSERT_TRUE(run.Write("2 3 +\n"));
  EXPECT_EQ(run.ReadUntil("\n"), "5\n");
  ASSERT_TRUE(run.Write("4 sqrt\n"));
  EXPECT_EQ(run.ReadUntil("\n"), "2\n");
  ASSERT_TRUE(run.Write("1 0 /\n7\n"));
  EXPECT_EQ(run.ReadUntil("\n"), "7\n");
  const auto [status, error] = run.Finish();
  EXPECT_EQ(status, kExitFatalError);
  EXPECT_EQ(error, "tallywick: line 3: Division by Zero\n");
}

TEST(CoprocessTest, EachConversionArrivesBeforeTheNextValueIsWritten) {
  Coprocess run({"--convert", "-", "--plain"});
  ASSERT_TRUE(run.Write("255\n"));
  EXPECT_EQ(run.ReadUntil("\n\n"), "Decimal: 255\nHexadecimal: FF\nBinary: 11111111\nOctal: 377\n\n");
  ASSERT_TRUE(run.Write("0b101\n"));
  EXPECT_EQ(run.ReadUntil("\n\n"), "Decimal: 5\nHexadecimal: 5\nBinary: 0101\nOctal: 5\n\n");
  EXPECT_EQ(run.Finish().first, kExitNormal);
}

// Typed at a terminal: each line answered when its Enter is pressed.
TEST(CoprocessTest, EachAnswerArrivesAtATerminalAsItsLineIsTyped) {
  testing::PtyOptions options;
  options.argv = {TALLYWICK_BINARY, "--rpn", "-"};
  testing::PtyProgram run(options);
  run.Type("2 3 +\n");
  const std::optional<std::size_t> first = run.WaitForText("\r\n5\r\n");
  ASSERT_TRUE(first.has_value()) << run.Output();
  run.Type("6 7 *\n");
  ASSERT_TRUE(run.WaitForText("\r\n42\r\n", *first).has_value()) << run.Output();
  run.Type("\x04");  // Ctrl-D: the end of the input
  const std::optional<testing::Ending> ending = run.WaitForEnd();
  ASSERT_TRUE(ending.has_value());
  EXPECT_TRUE(WIFEXITED(ending->wait_status) && WEXITSTATUS(ending->wait_status) == kExitNormal)
      << testing::DescribeStatus(ending->wait_status);
}

// A 400 MB line (written as it is made, never stored): a usage error naming
// its line, the lines around it answered, and the memory no more than a
// little above what one line took.
TEST(LongLineTest, ALineOf400MegabytesIsRefusedInBoundedMemory) {
  Coprocess run({"--rpn", "-"});
  ASSERT_TRUE(run.Write("2 3 +\n"));
  ASSERT_EQ(run.ReadUntil("\n"), "5\n");
  const std::optional<std::int64_t> one_line_peak = testing::StatusKib(run.Pid(), "VmHWM");
  ASSERT_TRUE(one_line_peak.has_value());
  const std::string blanks(1 << 20, ' ');
  for (int megabyte = 0; megabyte < 400; ++megabyte) ASSERT_TRUE(run.Write(blanks));
  ASSERT_TRUE(run.Write("\n1 1 +\n"));
  EXPECT_EQ(run.ReadUntil("\n"), "2\n");
  const std::optional<std::int64_t> peak = testing::StatusKib(run.Pid(), "VmHWM");
  ASSERT_TRUE(peak.has_value());
  EXPECT_LE(*peak, *one_line_peak + 4 * 1024) << "kB after one line: " << *one_line_peak;
  const auto [status, error] = run.Finish();
  EXPECT_EQ(status, kExitUsage);
  EXPECT_EQ(error, "tallywick: line 2: longer than the 65536 bytes a line may have\n");
}

// A line at the limit is still a line.
TEST(LongLineTest, ALineAtTheLimitIsAnswered) {
  Coprocess run({"--rpn", "-"});
  ASSERT_TRUE(run.Write(std::string(65536 - 5, ' ') + "2 3 +\n"));
  EXPECT_EQ(run.ReadUntil("\n"), "5\n");
  EXPECT_EQ(run.Finish().first, kExitNormal);
}

// Memory running out in the middle of the work: the answers made so far
// stand, then one message, status 1; no abort.  The address space is capped
// at what the filter has after one line, so the steps of a long line cannot
// be had.  (Under the sanitizers their allocator, not the program, decides
// what a failed allocation does: the test is for the program as it ships.)
TEST(OutOfMemoryTest, KeepsTheAnswersAndSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
#endif
#endif
  Coprocess run({"--rpn", "-"});
  ASSERT_TRUE(run.Write("2 3 +\n"));
  ASSERT_EQ(run.ReadUntil("\n"), "5\n");
  const std::optional<std::int64_t> size = testing::StatusKib(run.Pid(), "VmSize");
  ASSERT_TRUE(size.has_value());
  const rlimit cap{static_cast<rlim_t>(*size + 64) * 1024, static_cast<rlim_t>(*size + 64) * 1024};
  ASSERT_EQ(prlimit(run.Pid(), RLIMIT_AS, &cap, nullptr), 0);
  std::string words;
  for (int n = 0; n < 30000; ++n) words += "1 ";
  ASSERT_TRUE(run.Write(words + "\n2 2 +\n"));
  const auto [status, error] = run.Finish();
  EXPECT_EQ(status, kExitFatalError);
  EXPECT_EQ(error, "tallywick: out of memory\n");
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A shell command's standard output (bash, so that PIPESTATUS can be read).
std::string Shell(const std::string& command) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("tallywick-stream-" + std::to_string(getpid()));
  const std::string line = "bash -c '" + command + "' >'" + out.string() + "'";
  EXPECT_EQ(std::system(line.c_str()), 0) << command;
  std::string text = FileText(out);
  std::filesystem::remove(out);
  return text;
}

// With SIGPIPE ignored (as many shells and languages leave it for their
// children) a reader that has gone is noticed at the first failed write:
// one message, status 1, and no endless run.
TEST(BrokenPipeTest, EndsAtTheFirstFailedWriteWithSigpipeIgnored) {
  const std::string error =
      (std::filesystem::temp_directory_path() / ("tallywick-pipe-error-" + std::to_string(getpid()))).string();
  const std::string result = Shell("trap \"\" PIPE; yes \"1 1 +\" 2>/dev/null | timeout 60 " TALLYWICK_BINARY " --rpn - 2>" + error +
                                   " | head -n 1; echo \"status ${PIPESTATUS[1]}\"");
  // The one answer head read, then the status of the filter: 1, not 124 (stopped by timeout).
  EXPECT_EQ(result, "2\nstatus 1\n");
  EXPECT_EQ(FileText(error), "tallywick: cannot write the answers: Broken pipe\n");
  std::filesystem::remove(error);
}

// The numbers of --plain are numbers to Python's float() and to awk: each
// reads the value the line computed.
TEST(PlainNumbersTest, PythonAndAwkReadThem) {
  struct {
    const char* words;
    const char* python;  // the value as Python writes the float it read
  } const cases[] = {
      {"2 64 pow", "1.844674407370955e+19"},
      {"2 3 /", "0.6666666666666667"},
      {"5 chs", "-5.0"},
      {"4 4 *", "16.0"},
      {"1.701411834604692E38", "1.701411834604692e+38"},
      {"2.938735877055719E-39", "2.938735877055719e-39"},
      {"1 3 / chs", "-0.3333333333333333"},
      {"0", "0.0"},
  };
  std::string lines, expected, awk_expected;
  for (const auto& c : cases) {
    lines += std::string(c.words) + "\\n";
    expected += std::string(c.python) + "\n";
  }
  const std::string plain = "printf \"" + lines + "\" | " TALLYWICK_BINARY " --rpn - --plain";
  EXPECT_EQ(Shell(plain + " | python3 -c \"import sys; [print(repr(float(l))) for l in sys.stdin]\""), expected);
  // awk reads each as the same double Python reads: both print it back alike.
  EXPECT_EQ(Shell(plain + " | awk \"{ printf \\\"%.16g\\n\\\", \\$1 }\""),
            Shell(plain + " | python3 -c \"import sys; [print(\\\"%.16g\\\" % float(l)) for l in sys.stdin]\""));
  // The stack levels too.
  EXPECT_EQ(Shell(TALLYWICK_BINARY " -r \"1 2 3 /\" --stack --plain | python3 -c \"import sys; "
                                   "print(sum(float(l) for l in sys.stdin))\""),
            "1.6666666666666667\n");
}

// --help and --version report a failed write instead of a silent success.
TEST(ShownTextTest, AFailedWriteOfHelpOrVersionIsReported) {
  EXPECT_EQ(Shell(TALLYWICK_BINARY " --help 2>&1 >/dev/full; echo $?"),
            "tallywick: cannot write to standard output: No space left on device\n1\n");
  EXPECT_EQ(Shell(TALLYWICK_BINARY " --version 2>&1 >&-; echo $?"),
            "tallywick: cannot write to standard output: Bad file descriptor\n1\n");
}

// With both streams on one file, an error line stands after the answers of
// the lines before it.
TEST(StreamOrderTest, AnErrorFollowsTheAnswersBeforeIt) {
  EXPECT_EQ(Shell("printf \"1 1 +\\n2 2 +\\n1 0 /\\n3 3 +\\n\" | " TALLYWICK_BINARY " --rpn - 2>&1 | cat"),
            "2\n4\ntallywick: line 3: Division by Zero\n6\n");
}

}  // namespace
}  // namespace tallywick
