// The text of the registers file of --keep: a small versioned format that
// holds each register exactly, with its number text beside it for a reader.
//
//   tallywick registers 1
//   # comment lines and blank lines are skipped
//   X        +AAAAAAAAAAAAAB 7F .3333333333333333
//   Level1   +80000000000000 81 1
//   Level2   -C0000000000000 82 -3
//   Level3   +00000000000000 00 0
//   Level4   ...
//   M1 ... M6
//   LiftFlag 1
//
// A value is its sign, its 56-bit significand (14 hexadecimal digits, the
// leading bit set) and its exponent byte (2 hexadecimal digits): the value is
// 0.significand in binary times 2 to the power (exponent byte - 128).  Zero is
// "+00000000000000 00".  The number text after it must be the value's own
// (its number text without the blank of the sign position).  Every register
// has exactly one line, in any order; every line ends with a line feed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"

namespace tallywick {

inline constexpr int kRegisterFileVersion = 1;
// A file of kept registers is well under 1 KiB; anything beyond this is not one.
inline constexpr std::size_t kRegisterFileLimit = 16 * 1024;

// The whole file for these registers.
std::string RegisterFileText(const CalcRegisters& registers);

struct RegisterFileContents {
  bool good = false;
  CalcRegisters registers;  // all zero unless good
  std::string problem;      // for a bad text: what is wrong, in a few words ("line 3: ...")
};

// Reads a file's text; any text at all gives an answer, never an exception.
// A memory beyond the range a memory can show makes the text bad.
RegisterFileContents ReadRegisterFile(std::string_view text);

}  // namespace tallywick
