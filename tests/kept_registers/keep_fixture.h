// What the tests of --keep share: a directory of their own, files written and
// read whole, and registers compared bit for bit.
#pragma once

#include <filesystem>
#include <string>

#include "calculator/calculator_state.h"

namespace tallywick::testing {

// A fresh directory under the system's temporary directory, removed (made
// writable first) at the end.
class KeepDirectory {
 public:
  KeepDirectory();
  ~KeepDirectory();
  KeepDirectory(const KeepDirectory&) = delete;
  KeepDirectory& operator=(const KeepDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File() const { return path_ / "registers"; }

 private:
  std::filesystem::path path_;
};

std::string ReadWhole(const std::filesystem::path& path);
void WriteWhole(const std::filesystem::path& path, const std::string& text);

// Values at the edges: the largest and the smallest magnitude, the largest a
// memory shows (the largest single), every one of the 56 bits set, and 1/3.
Double Largest();
Double Smallest();
Double LargestMemory();
Double AllBits();
Double Third();

bool SameBits(Double a, Double b);
bool SameRegisters(const CalcRegisters& a, const CalcRegisters& b);

// Registers with a distinct value in each (`seed` changes them all).
CalcRegisters SampleRegisters(int seed);

}  // namespace tallywick::testing
