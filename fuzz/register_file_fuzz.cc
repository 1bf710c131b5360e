// The registers file's reader on any text.  Nothing may crash or throw, and:
// - a bad text always says what is wrong, in one line of printable text (it
//   goes to a terminal's standard error);
// - a good text's registers are valid values, every memory within the range
//   a memory shows; written again they give a text that reads back to the
//   same bits, and that text is written again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kept_registers/register_file.h"

namespace {

using tallywick::CalcRegisters;
using tallywick::Double;

void Fail(const char* what) {
  std::fprintf(stderr, "register_file_fuzz: %s\n", what);
  std::abort();
}

bool SameBits(Double a, Double b) {
  return a.Negative() == b.Negative() && a.Significand() == b.Significand() && a.Exponent() == b.Exponent();
}

bool Valid(Double value) {
  if (value.IsZero()) return !value.Negative() && value.Significand() == 0;
  return value.Significand() >= (std::uint64_t{1} << 55) && value.Significand() < (std::uint64_t{1} << 56);
}

bool SameRegisters(const CalcRegisters& a, const CalcRegisters& b) {
  if (!SameBits(a.register_x, b.register_x) || a.lift_flag != b.lift_flag) return false;
  for (std::size_t i = 0; i < a.stack_level.size(); ++i) {
    if (!SameBits(a.stack_level[i], b.stack_level[i])) return false;
  }
  for (std::size_t i = 0; i < a.memory_register.size(); ++i) {
    if (!SameBits(a.memory_register[i], b.memory_register[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tallywick::RegisterFileContents read = tallywick::ReadRegisterFile(text);
  if (!read.good) {
    if (read.problem.empty()) Fail("a bad text without its problem");
    for (const char c : read.problem) {
      if (c < 0x20 || c > 0x7E) Fail("a problem that is not printable text");
    }
    if (!SameRegisters(read.registers, CalcRegisters{})) Fail("a bad text gave registers");
    return 0;
  }
  const CalcRegisters& r = read.registers;
  if (!Valid(r.register_x)) Fail("an invalid X");
  for (const Double level : r.stack_level) {
    if (!Valid(level)) Fail("an invalid stack level");
  }
  for (const Double memory : r.memory_register) {
    if (!Valid(memory)) Fail("an invalid memory");
    try {
      tallywick::ToSingle(memory);
    } catch (const tallywick::RaisedError&) {
      Fail("a memory beyond the range a memory shows");
    }
  }
  const std::string written = tallywick::RegisterFileText(r);
  const tallywick::RegisterFileContents again = tallywick::ReadRegisterFile(written);
  if (!again.good || !SameRegisters(again.registers, r)) Fail("the registers written do not read back");
  if (tallywick::RegisterFileText(again.registers) != written) Fail("the text written again differs");
  return 0;
}
