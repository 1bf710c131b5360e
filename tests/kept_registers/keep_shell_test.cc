// --keep in the shell: the registers come back bit for bit, a bad file of
// each kind is kept aside and named, a write that cannot be made is status
// 1, and runs at the same time on one file lose no update.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "kept_registers/register_file.h"
#include "tests/kept_registers/keep_fixture.h"
#include "tests/terminal/subprocess.h"

namespace tallywick::testing {
namespace {

CommandResult Rpn(const std::filesystem::path& file, const std::string& words, bool stack = false) {
  std::vector<std::string> argv = {TALLYWICK_PATH, "--keep=" + file.string(), "--rpn", words};
  if (stack) argv.push_back("--stack");
  return RunCommand(argv);
}

CalcRegisters KeptIn(const std::filesystem::path& file) {
  const RegisterFileContents read = ReadRegisterFile(ReadWhole(file));
  EXPECT_TRUE(read.good) << read.problem;
  return read.registers;
}

std::string Shown(Double value) {
  std::string text = NumberText(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

TEST(KeepShellTest, TheRegistersGoOnFromOneRunToTheNext) {
  KeepDirectory directory;
  const CommandResult first = Rpn(directory.File(), "2 3 +");
  EXPECT_EQ(first.out, "5\n");
  EXPECT_EQ(first.ExitStatus(), kExitNormal) << first.err;
  const CommandResult second = Rpn(directory.File(), "5 +");
  EXPECT_EQ(second.out, "10\n");
  EXPECT_EQ(second.err, "");
  // A number typed last is kept as X, and the next number pushes it.
  EXPECT_EQ(Rpn(directory.File(), "7").out, "7\n");
  EXPECT_EQ(Rpn(directory.File(), "+").out, "17\n");
}

// The table of values in every register, through a run that changes nothing:
// the same file comes back, byte for byte, and the shell prints the values.
TEST(KeepShellTest, EveryValueComesBackBitForBit) {
  const Double values[] = {Double(), Double::FromInteger(-5), Largest(), -Largest(), Smallest(),
                           Third(),  AllBits(),              LargestMemory()};
  for (const Double value : values) {
    SCOPED_TRACE(NumberText(value));
    KeepDirectory directory;
    CalcRegisters registers;
    registers.register_x = value;
    for (int level = 1; level <= 4; ++level) registers.StackLevel(level) = value;
    if (Abs(value) <= LargestMemory()) {
      for (int m = 1; m <= 6; ++m) registers.MemoryRegister(m) = -value;
    }
    registers.lift_flag = true;
    const std::string text = RegisterFileText(registers);
    WriteWhole(directory.File(), text);
    const CommandResult run = Rpn(directory.File(), "", true);
    EXPECT_EQ(run.ExitStatus(), kExitNormal) << run.err;
    const std::string line = Shown(value) + "\n";
    EXPECT_EQ(run.out, line + line + line + line + line);
    EXPECT_EQ(ReadWhole(directory.File()), text);
  }
}

TEST(KeepShellTest, AFailedLineKeepsTheRegistersAsTheyWere) {
  KeepDirectory directory;
  ASSERT_EQ(Rpn(directory.File(), "4").out, "4\n");
  const std::string before = ReadWhole(directory.File());
  EXPECT_EQ(Rpn(directory.File(), "0 /").ExitStatus(), kExitFatalError);
  EXPECT_EQ(Rpn(directory.File(), "4 frobnicate").ExitStatus(), kExitUsage);
  EXPECT_EQ(ReadWhole(directory.File()), before);
}

TEST(KeepShellTest, EachLineOfAFilterStartsFromTheKeptRegistersAndTheLastIsKept) {
  KeepDirectory directory;
  ASSERT_EQ(Rpn(directory.File(), "10").out, "10\n");
  const CommandResult run =
      RunCommand({TALLYWICK_PATH, "--keep=" + directory.File().string(), "-r", "-"}, "1 +\n2 +\n");
  EXPECT_EQ(run.out, "11\n12\n");
  EXPECT_EQ(Rpn(directory.File(), "").out, "12\n");
}

// A bad file of each kind: the run starts at 0, the file is kept aside as it
// was, the message names both, and a good file is written.
struct BadFile {
  std::string name;
  std::function<void(const std::filesystem::path&)> make;
  std::string problem;  // a part of the message
};

void Text(const std::filesystem::path& file, const std::string& text) { WriteWhole(file, text); }

std::string GoodText() {
  CalcRegisters registers;
  registers.register_x = Double::FromInteger(99);
  registers.lift_flag = true;  // a number typed next pushes the 99
  return RegisterFileText(registers);
}

class KeepBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(KeepBadFileTest, IsKeptAsideAndNamedAndTheRunStartsAtZero) {
  KeepDirectory directory;
  const std::filesystem::path file = directory.File();
  GetParam().make(file);
  const bool is_directory = std::filesystem::is_directory(file);
  const std::string before = is_directory ? "" : ReadWhole(file);
  const CommandResult run = Rpn(file, "1 +");
  EXPECT_EQ(run.out, "1\n");
  EXPECT_EQ(run.ExitStatus(), kExitNormal);
  const std::filesystem::path aside = file.string() + ".bad";
  EXPECT_NE(run.err.find(file.string() + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("kept as " + aside.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().problem), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  if (is_directory) {
    EXPECT_EQ(ReadWhole(aside / "inside"), "a file in it");
  } else {
    EXPECT_EQ(ReadWhole(aside), before);
  }
  EXPECT_TRUE(SameBits(KeptIn(file).register_x, Double::FromInteger(1)));
  // A second bad file does not take the place of the first.
  Text(file, "junk");
  const CommandResult again = Rpn(file, "");
  EXPECT_NE(again.err.find("kept as " + aside.string() + "-2"), std::string::npos) << again.err;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeepBadFileTest,
    ::testing::Values(
        BadFile{"Corrupt", [](const auto& f) { Text(f, "tallywick registers 1\nX +8000 81 1\n"); }, "line 2"},
        BadFile{"Truncated", [](const auto& f) { Text(f, GoodText().substr(0, GoodText().size() / 2)); },
                "cut short"},
        BadFile{"AnotherVersion",
                [](const auto& f) { Text(f, "tallywick registers 9\n" + GoodText().substr(22)); }, "version 9"},
        BadFile{"NotOurs", [](const auto& f) { Text(f, "\x7f" "ELF binary"); }, "not a file of kept registers"},
        BadFile{"TooLarge", [](const auto& f) { Text(f, GoodText() + std::string(kRegisterFileLimit, '#')); },
                "too large"},
        BadFile{"AMemoryOutOfRange",
                [](const auto& f) {
                  std::string text = GoodText();
                  const std::size_t at = text.find("\nM2 ") + 1;
                  text.replace(at, text.find('\n', at) - at, "M2 -FFFFFFFFFFFFFF FF -1.701411834604692D+38");
                  Text(f, text);
                },
                "M2 is beyond the range of a memory"},
        BadFile{"ADirectory",
                [](const auto& f) {
                  std::filesystem::create_directory(f);
                  Text(f / "inside", "a file in it");
                },
                "a directory"}),
    [](const auto& kind) { return kind.param.name; });

// Root reads every file: as root the run is made as the user nobody (with
// setpriv), in a directory that user owns, on a file it may not read.
TEST(KeepShellTest, AnUnreadableFileIsKeptAside) {
  KeepDirectory directory;
  Text(directory.File(), GoodText());
  chmod(directory.File().c_str(), 0);
  const std::vector<std::string> rpn = {TALLYWICK_PATH, "--keep=" + directory.File().string(), "--rpn", "1 +"};
  std::vector<std::string> argv = rpn;
  if (geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    if (chown(directory.Path().c_str(), kNobody, kNobody) != 0 ||
        RunCommand({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", TALLYWICK_PATH, "--version"})
                .ExitStatus() != 0) {
      GTEST_SKIP() << "running as root without setpriv to run as the user nobody: every file is readable";
    }
    argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    argv.insert(argv.end(), rpn.begin(), rpn.end());
  }
  const CommandResult run = RunCommand(argv);
  EXPECT_EQ(run.out, "1\n");
  EXPECT_NE(run.err.find("cannot be read: Permission denied; it is kept as " + directory.File().string() + ".bad"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.ExitStatus(), kExitNormal);
  chmod((directory.File().string() + ".bad").c_str(), 0600);
  EXPECT_EQ(ReadWhole(directory.File().string() + ".bad"), GoodText());
}

TEST(KeepShellTest, AMissingDirectoryIsMadeAndAMissingFileStartsAtZeroWithoutAWord) {
  KeepDirectory directory;
  const std::filesystem::path file = directory.Path() / "a" / "b" / "registers";
  const CommandResult run = Rpn(file, "1 +");
  EXPECT_EQ(run.out, "1\n");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(SameBits(KeptIn(file).register_x, Double::FromInteger(1)));
}

// The program's registers cannot be written: it says so and ends with 1.
void ExpectTheWriteFails(const CommandResult& run, const std::filesystem::path& file) {
  EXPECT_EQ(run.out, "1\n");
  EXPECT_EQ(run.ExitStatus(), kExitFatalError);
  EXPECT_NE(run.err.find("cannot keep the registers in " + file.string() + ": "), std::string::npos) << run.err;
}

TEST(KeepShellTest, ADirectoryThatCannotBeMadeIsStatusOne) {
  KeepDirectory directory;
  Text(directory.Path() / "plain", "a file, not a directory");
  const std::filesystem::path file = directory.Path() / "plain" / "registers";
  ExpectTheWriteFails(Rpn(file, "1 +"), file);
}

// A directory the program may not write in: as root only a read-only mount
// refuses, so root binds the directory read-only in a mount namespace of
// its own; another user has its permission bits taken away.
TEST(KeepShellTest, ADirectoryWithoutWritePermissionIsStatusOne) {
  KeepDirectory directory;
  const std::filesystem::path file = directory.File();
  Text(file, GoodText());
  const std::string before = ReadWhole(file);
  CommandResult run;
  if (geteuid() != 0) {
    chmod(directory.Path().c_str(), 0555);
    run = Rpn(file, "1 +");
  } else {
    const std::string dir = directory.Path().string();
    const std::string script = "mount --bind '" + dir + "' '" + dir + "' && mount -o remount,bind,ro '" + dir +
                               "' && exec \"$0\" --keep=\"$1\" --rpn '1 +'";
    if (RunCommand({"unshare", "--mount", "sh", "-c", "mount --bind '" + dir + "' '" + dir + "' 2>/dev/null"})
            .ExitStatus() != 0) {
      GTEST_SKIP() << "running as root and no mount namespace for a read-only bind (unshare --mount): "
                      "a directory without write permission cannot be made";
    }
    run = RunCommand({"unshare", "--mount", "sh", "-c", script, TALLYWICK_PATH, file.string()});
  }
  // The kept 99 was read; 100 cannot be written, and the old file stays.
  EXPECT_EQ(run.out, "100\n") << run.err;
  EXPECT_EQ(run.ExitStatus(), kExitFatalError);
  EXPECT_NE(run.err.find("cannot keep the registers in " + file.string() + ": "), std::string::npos) << run.err;
  EXPECT_EQ(ReadWhole(file), before);
}

// Many runs at once, each adding 1: with the lock held from the read to the
// write none is lost, and none reads a half-written file.
TEST(KeepShellTest, RunsAtTheSameTimeOnOneFileLoseNoUpdate) {
  KeepDirectory directory;
  const std::string keep = "--keep=" + directory.File().string();
  constexpr int kAtOnce = 12;
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<pid_t> children;
    for (int i = 0; i < kAtOnce; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        execl(TALLYWICK_PATH, TALLYWICK_PATH, keep.c_str(), "--rpn", "1 +", static_cast<char*>(nullptr));
        _exit(127);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitNormal) << status;
    }
  }
  const CommandResult last = Rpn(directory.File(), "");
  EXPECT_EQ(last.out, std::to_string(kAtOnce * kRounds) + "\n");
  EXPECT_EQ(last.err, "");
  EXPECT_FALSE(std::filesystem::exists(directory.File().string() + ".bad"));
}

}  // namespace
}  // namespace tallywick::testing
