// --keep on a terminal: the registers typed in one run are on the screen of
// the next, a file comes back byte for byte through the screen, and every
// way of ending (Esc, a closed terminal, the ending signals) writes them,
// while a crash leaves the file as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <string>

#include "console/exit_status.h"
#include "kept_registers/register_file.h"
#include "tests/kept_registers/keep_fixture.h"
#include "tests/support/process_probe.h"
#include "tests/support/pty_program.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

// The calculator in tmux on the kept registers, its first screen shown.
class KeptCalculator {
 public:
  explicit KeptCalculator(const std::filesystem::path& file)
      : session_(PaneCommand("xterm-256color", ShellQuote(TALLYWICK_PATH) + " " +
                                                   ShellQuote("--keep=" + file.string()))) {
    EXPECT_TRUE(session_.WaitForRow(25, "                       *** Press any key")) << session_.Dump();
    session_.SendKeys({"x"});
    EXPECT_TRUE(session_.WaitForRow(1, "                             Calculator Program")) << session_.Dump();
  }

  bool Shows(int row, int column, const std::string& text) {
    return session_.WaitForScreen(
        [&](const Lines& lines) { return PaneColumns(lines, row, column, static_cast<int>(text.size())) == text; });
  }
  // Esc, and the program gone.
  bool End() {
    session_.SendKeys({"Escape"});
    return PollUntil([&] { return session_.Format("#{pane_dead}") == "1"; });
  }
  TmuxSession& Session() { return session_; }

 private:
  TmuxSession session_;
};

constexpr int kXRow = 21, kStackColumn = 52, kLevel1Row = 15, kLevel2Row = 13, kM1Row = 5, kM1Column = 9;

CalcRegisters KeptIn(const std::filesystem::path& file) {
  const RegisterFileContents read = ReadRegisterFile(ReadWhole(file));
  EXPECT_TRUE(read.good) << read.problem;
  return read.registers;
}

// 2 Enter 3 / gives 2/3, F1 1 stores it in M1, and 7 is being typed at Esc:
// the next run shows the same, and a number typed then pushes the 7.
TEST(KeepTerminalTest, TheRegistersTypedInOneRunAreOnTheScreenOfTheNext) {
  KeepDirectory directory;
  const Double two_thirds = Double::FromInteger(2) / Double::FromInteger(3);
  {
    KeptCalculator run(directory.File());
    run.Session().SendKeys({"2", "Enter", "3", "/"});
    ASSERT_TRUE(run.Shows(kXRow, kStackColumn, "0.6666666666666667")) << run.Session().Dump();
    run.Session().SendKeys({"F1", "1", "7"});
    ASSERT_TRUE(run.Shows(kLevel1Row, kStackColumn, "0.6666666666666667")) << run.Session().Dump();
    ASSERT_TRUE(run.End());
  }
  const CalcRegisters kept = KeptIn(directory.File());
  EXPECT_TRUE(SameBits(kept.register_x, Double::FromInteger(7)));
  EXPECT_TRUE(SameBits(kept.StackLevel(1), two_thirds));
  EXPECT_TRUE(SameBits(kept.MemoryRegister(1), two_thirds));
  EXPECT_TRUE(kept.lift_flag);

  KeptCalculator again(directory.File());
  EXPECT_TRUE(again.Shows(kXRow, kStackColumn, " 7.")) << again.Session().Dump();
  EXPECT_TRUE(again.Shows(kLevel1Row, kStackColumn, "0.6666666666666667")) << again.Session().Dump();
  EXPECT_TRUE(again.Shows(kM1Row, kM1Column, " 0.6666667")) << again.Session().Dump();
  again.Session().SendKeys({"1"});
  EXPECT_TRUE(again.Shows(kLevel1Row, kStackColumn, " 7.  ")) << again.Session().Dump();
  EXPECT_TRUE(again.Shows(kLevel2Row, kStackColumn, "0.6666666666666667")) << again.Session().Dump();
}

// Values at the edges of the range in every register, shown and written
// back unchanged.
TEST(KeepTerminalTest, AFileComesBackByteForByteThroughTheScreen) {
  KeepDirectory directory;
  CalcRegisters registers;
  registers.register_x = Largest();
  registers.StackLevel(1) = -Largest();
  registers.StackLevel(2) = Smallest();
  registers.StackLevel(3) = Third();
  registers.StackLevel(4) = AllBits();
  registers.MemoryRegister(1) = LargestMemory();
  registers.MemoryRegister(2) = -LargestMemory();
  registers.MemoryRegister(3) = Smallest();
  registers.MemoryRegister(4) = Double::FromInteger(-5);
  registers.MemoryRegister(5) = Third();
  const std::string text = RegisterFileText(registers);
  WriteWhole(directory.File(), text);
  {
    KeptCalculator run(directory.File());
    EXPECT_TRUE(run.Shows(kXRow, kStackColumn, "0.1701411834604692D+39")) << run.Session().Dump();
    EXPECT_TRUE(run.Shows(kLevel1Row, kStackColumn, "-.1701411834604692D+39")) << run.Session().Dump();
    ASSERT_TRUE(run.End());
  }
  EXPECT_EQ(ReadWhole(directory.File()), text);
}

TEST(KeepTerminalTest, ABadFileIsNamedOnTheTerminalOnceItIsGivenBack) {
  KeepDirectory directory;
  WriteWhole(directory.File(), "not registers\n");
  KeptCalculator run(directory.File());
  EXPECT_TRUE(run.Shows(kXRow, kStackColumn, " 0.")) << run.Session().Dump();
  ASSERT_TRUE(run.End());
  const std::string aside = directory.File().string() + ".bad";
  EXPECT_TRUE(run.Session().WaitForScreen([&](const Lines& lines) {
    for (const std::string& line : lines) {
      if (line.find("registers.bad, and the registers start") != std::string::npos) return true;
    }
    return false;
  })) << run.Session().Dump();
  EXPECT_EQ(ReadWhole(aside), "not registers\n");
  EXPECT_TRUE(KeptIn(directory.File()).register_x.IsZero());
}

// The program on a pseudo-terminal of our own, 42 Enter typed and taken.
// F9 comes last: the logic legend it draws shows that the keys before it
// were taken, and the program then waits for the next key.
std::unique_ptr<PtyProgram> StartAndType42(const std::filesystem::path& file, bool ignore_hangup = false) {
  PtyOptions options;
  options.argv = {TALLYWICK_PATH, "--keep=" + file.string()};
  options.ignore_hangup = ignore_hangup;
  auto run = std::make_unique<PtyProgram>(options);
  EXPECT_TRUE(run->WaitForText("Press any key")) << run->Output();
  const std::size_t typed_at = run->Output().size();
  run->Type("x42\r\033[20~");
  EXPECT_TRUE(run->WaitForText("XOR", typed_at)) << run->Output();
  EXPECT_TRUE(run->PumpUntil([&] { return ProbeWaitState(run->Pid()) == WaitState::kWaitingForInput; }));
  return run;
}

void ExpectKept42(const std::filesystem::path& file) {
  const CalcRegisters kept = KeptIn(file);
  EXPECT_TRUE(SameBits(kept.register_x, Double::FromInteger(42)));
  EXPECT_TRUE(SameBits(kept.StackLevel(1), Double::FromInteger(42)));
  EXPECT_FALSE(kept.lift_flag);  // after Enter
}

class KeepSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(KeepSignalTest, AnEndingSignalWritesTheRegistersAndStillEndsTheProgram) {
  KeepDirectory directory;
  auto run = StartAndType42(directory.File());
  run->SignalGroup(GetParam());
  const std::optional<Ending> ending = run->WaitForEnd();
  ASSERT_TRUE(ending);
  ASSERT_TRUE(WIFSIGNALED(ending->wait_status)) << DescribeStatus(ending->wait_status);
  EXPECT_EQ(WTERMSIG(ending->wait_status), GetParam());
  ExpectKept42(directory.File());
  EXPECT_EQ(run->ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, KeepSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const auto& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST(KeepTerminalTest, ACrashLeavesTheFileAsItWas) {
  KeepDirectory directory;
  const std::string old_text = RegisterFileText(SampleRegisters(3));
  WriteWhole(directory.File(), old_text);
  auto run = StartAndType42(directory.File());
  run->SignalGroup(SIGSEGV);
  const std::optional<Ending> ending = run->WaitForEnd();
  ASSERT_TRUE(ending);
  EXPECT_TRUE(WIFSIGNALED(ending->wait_status) && WTERMSIG(ending->wait_status) == SIGSEGV)
      << DescribeStatus(ending->wait_status);
  EXPECT_EQ(ReadWhole(directory.File()), old_text);
}

TEST(KeepTerminalTest, AClosedTerminalWritesTheRegistersAndEndsWithStatus3) {
  KeepDirectory directory;
  // The program sees its input end, not the signal.
  auto run = StartAndType42(directory.File(), /*ignore_hangup=*/true);
  run->CloseTerminal();
  const std::optional<Ending> ending = run->WaitForEnd();
  ASSERT_TRUE(ending);
  ASSERT_TRUE(WIFEXITED(ending->wait_status)) << DescribeStatus(ending->wait_status);
  EXPECT_EQ(WEXITSTATUS(ending->wait_status), kExitTerminalClosed);
  ExpectKept42(directory.File());
}

TEST(KeepTerminalTest, AWriteThatFailsAfterEscIsSaidAndStatus1) {
  KeepDirectory directory;
  WriteWhole(directory.Path() / "plain", "a file, not a directory");
  const std::filesystem::path file = directory.Path() / "plain" / "registers";
  auto run = StartAndType42(file);
  run->Type("\033");
  const std::optional<Ending> ending = run->WaitForEnd();
  ASSERT_TRUE(ending);
  ASSERT_TRUE(WIFEXITED(ending->wait_status)) << DescribeStatus(ending->wait_status);
  EXPECT_EQ(WEXITSTATUS(ending->wait_status), kExitFatalError);
  EXPECT_NE(run->ErrorOutput().find("cannot keep the registers in " + file.string() + ": "), std::string::npos)
      << run->ErrorOutput();
}

}  // namespace
}  // namespace tallywick::testing
