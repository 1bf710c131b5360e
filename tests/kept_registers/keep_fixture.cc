/*
 * Gives the register file tests a scratch directory of their own, whole-file reading and writing,
 * and register values to store and compare. A test makes a KeepDirectory first and works on paths
 * inside it; the destructor deletes the tree, so a forked child has to leave by _exit or it would
 * take the parent's files away.
 */
#include "tests/kept_registers/keep_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace tallywick::testing {

KeepDirectory::KeepDirectory() {
  static std::atomic<int> count{0};
  // The process id keeps test programs running side by side apart, the counter several directories
  // within one.
  path_ = std::filesystem::temp_directory_path() /
          ("tallywick-keep-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  // An earlier process with the same id may have left its directory behind.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

KeepDirectory::~KeepDirectory() {
  std::error_code ignored;
  // Deleting an entry needs write and search rights on its directory, so the owner's rights are
  // put back first.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  // A file that can't be opened reads as "", the same as an empty one.
  text << file.rdbuf();
  return text.str();
}

void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

Double Largest() { return Double::FromParts(false, (std::uint64_t{1} << 56) - 1, 127 - 56); }
Double Smallest() { return Double::FromParts(false, 1, -128); }
// 24 one bits instead of 56: the exponent is 103 here and 71 in Largest, so width plus exponent is
// 127 in both.
Double LargestMemory() { return Double::FromParts(false, (std::uint64_t{1} << 24) - 1, 127 - 24); }
Double AllBits() { return Double::FromParts(true, (std::uint64_t{1} << 56) - 1, -60); }
Double Third() { return Double::FromInteger(1) / Double::FromInteger(3); }

// Compares the parts, not the value, so a difference in the last bit counts.
bool SameBits(Double a, Double b) {
  return a.Negative() == b.Negative() && a.Significand() == b.Significand() && a.Exponent() == b.Exponent();
}

bool SameRegisters(const CalcRegisters& a, const CalcRegisters& b) {
  if (!SameBits(a.register_x, b.register_x) || a.lift_flag != b.lift_flag) return false;
  for (int i = 0; i < 4; ++i) {
    if (!SameBits(a.stack_level[i], b.stack_level[i])) return false;
  }
  for (int i = 0; i < 6; ++i) {
    if (!SameBits(a.memory_register[i], b.memory_register[i])) return false;
  }
  return true;
}

// Seeds 1 and 2 differ in every register and in the lift flag: X is 1/7 or 2/7, level 2 is -2/7 or
// -4/7. A mix of the two therefore equals neither.
CalcRegisters SampleRegisters(int seed) {
  CalcRegisters r;
  const Double base = Double::FromInteger(seed) / Double::FromInteger(7);
  r.register_x = base;
  for (int level = 1; level <= 4; ++level) r.StackLevel(level) = base * Double::FromInteger(-level);
  for (int m = 1; m <= 6; ++m) r.MemoryRegister(m) = base + Double::FromInteger(m);
  r.lift_flag = seed % 2 == 1;
  return r;
}

}  // namespace tallywick::testing
