// The writer stopped after each of its steps and killed there: the file is
// the old one or the new one, whole, and the next run reads it.  The writer
// runs in a child that stops itself (SIGSTOP) at the step, so nothing here
// depends on timing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "kept_registers/atomic_write.h"
#include "kept_registers/register_file.h"
#include "kept_registers/register_keeper.h"
#include "tests/kept_registers/keep_fixture.h"

namespace tallywick::testing {
namespace {

WriteStep g_stop_at = WriteStep::kNewFileOpened;

void StopAtStep(WriteStep step) noexcept {
  if (step == g_stop_at) raise(SIGSTOP);
}

const char* StepName(WriteStep step) {
  switch (step) {
    case WriteStep::kNewFileOpened: return "the new file opened";
    case WriteStep::kTextWritten: return "the text written";
    case WriteStep::kTextFlushed: return "the text flushed";
    case WriteStep::kNewFileClosed: return "the new file closed";
    case WriteStep::kRenamed: return "the new file renamed";
    case WriteStep::kDirectoryFlushed: return "the directory flushed";
  }
  return "?";
}

// Which whole file `path` holds: 0 the old registers, 1 the new, -1 neither.
int WhichFile(const std::filesystem::path& path, const CalcRegisters& old_registers,
              const CalcRegisters& new_registers) {
  const RegisterFileContents read = ReadRegisterFile(ReadWhole(path));
  if (!read.good) return -1;
  if (SameRegisters(read.registers, old_registers)) return 0;
  if (SameRegisters(read.registers, new_registers)) return 1;
  return -1;
}

TEST(AtomicWriteTest, AKillAfterAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  const CalcRegisters old_registers = SampleRegisters(1);
  const CalcRegisters new_registers = SampleRegisters(2);
  for (const WriteStep step : kWriteSteps) {
    SCOPED_TRACE(StepName(step));
    KeepDirectory directory;
    WriteWhole(directory.File(), RegisterFileText(old_registers));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      g_stop_at = step;
      SetWriteStepHook(StopAtStep);
      RegisterKeeper keeper(directory.File().string());
      keeper.Load(RegisterKeeper::Lock::kUntilWritten);
      keeper.Keep(new_registers);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the writer did not reach the step";
    const int before_kill = WhichFile(directory.File(), old_registers, new_registers);
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const int after_kill = WhichFile(directory.File(), old_registers, new_registers);
    const bool renamed = step == WriteStep::kRenamed || step == WriteStep::kDirectoryFlushed;
    EXPECT_EQ(before_kill, renamed ? 1 : 0);
    EXPECT_EQ(after_kill, before_kill);
    // The killed writer's lock went with it: the next run reads the file.
    RegisterKeeper next(directory.File().string());
    EXPECT_TRUE(SameRegisters(next.Load(RegisterKeeper::Lock::kWhileReading),
                              renamed ? new_registers : old_registers));
    EXPECT_EQ(next.Report(), "");
  }
}

TEST(AtomicWriteTest, AFailedWriteLeavesTheOldFileAndNoNewFile) {
  KeepDirectory directory;
  WriteWhole(directory.File(), "old");
  const std::string temporary = (directory.Path() / "missing" / "registers.new").string();
  const std::string file = directory.File().string();
  const std::string dir = directory.Path().string();
  const AtomicWritePaths paths{file.c_str(), temporary.c_str(), dir.c_str()};
  EXPECT_EQ(WriteAtomically(paths, "new", 3), ENOENT);
  EXPECT_EQ(ReadWhole(directory.File()), "old");
}

}  // namespace
}  // namespace tallywick::testing
