// The registers file's text: every value back bit for bit, the exact form
// of a few values as the format describes them, and each kind of bad text.
#include <gtest/gtest.h>

#include <string>

#include "kept_registers/register_file.h"
#include "tests/kept_registers/keep_fixture.h"

namespace tallywick::testing {
namespace {

// A pattern of alternating bits.
Double Alternating() { return Double::FromParts(false, 0xAAAAAAAAAAAAAAULL | (std::uint64_t{1} << 55), -10); }

// A mismatch prints both sets of registers as file texts, so the differing line can be read off;
// each text ends in its own line break, so "is not" needs none before it.
void ExpectSameRegisters(const CalcRegisters& got, const CalcRegisters& want) {
  EXPECT_TRUE(SameRegisters(got, want)) << RegisterFileText(got) << "is not\n" << RegisterFileText(want);
}

// Each register holds a value of the table in turn.
TEST(RegisterFileTest, EveryValueComesBackBitForBit) {
  const Double values[] = {Double(),       Double::FromInteger(-5), Largest(), -Largest(), Smallest(), -Smallest(),
                           Third(),        -Third(),                 AllBits(), Alternating(), LargestMemory(),
                           -LargestMemory()};
  for (const Double value : values) {
    // Slot 0 is X, slots 1 to 4 are the stack levels and slots 5 to 10 the memories: slot - 4
    // turns 5 into M1 and 10 into M6.
    for (int slot = 0; slot < 11; ++slot) {
      CalcRegisters registers;
      // Even slots set the flag and odd ones clear it, so both states make the round trip.
      registers.lift_flag = slot % 2 == 0;
      const bool memory = slot >= 5;
      // The reader refuses a memory beyond the largest single, so Largest() and its negative are
      // tried in X and the stack only.
      if (memory && !(Abs(value) <= LargestMemory())) continue;
      if (slot == 0) registers.register_x = value;
      if (slot >= 1 && slot <= 4) registers.StackLevel(slot) = value;
      if (memory) registers.MemoryRegister(slot - 4) = value;
      const RegisterFileContents read = ReadRegisterFile(RegisterFileText(registers));
      ASSERT_TRUE(read.good) << read.problem << "\n" << RegisterFileText(registers);
      ExpectSameRegisters(read.registers, registers);
    }
  }
}

// The exact form as the format describes it: 0.significand times 2^(byte-128).
TEST(RegisterFileTest, WritesEachValueAsSignSignificandAndExponentByteBesideItsText) {
  CalcRegisters registers;
  registers.register_x = Double::FromInteger(1);           // 0.1b * 2^1
  registers.StackLevel(1) = Double::FromInteger(-3);       // -0.11b * 2^2
  // The 56 bits kept of 1/3 would end in ...1010, and the rest cut off is more than half a unit,
  // so the last byte is AB. The exponent byte is 128 - 1 = 127, or 7F.
  registers.StackLevel(2) = Third();                       // 0.0101...b rounded up, * 2^-1
  registers.StackLevel(3) = Largest();
  // 2^-128 is 0.1b * 2^-127, which gives byte 01, the lowest a nonzero value can have: 00 belongs
  // to zero, as the unset M2 shows.
  registers.StackLevel(4) = Smallest();
  // 10 is 0.101b * 2^4: significand A0..., byte 128 + 4 = 84 in hexadecimal.
  registers.MemoryRegister(1) = Double::FromInteger(10);
  registers.lift_flag = true;
  const std::string text = RegisterFileText(registers);
  EXPECT_EQ(text.substr(0, text.find('\n')), "tallywick registers 1");
  // The line breaks at both ends make each entry match a whole line, column padding included.
  for (const char* line : {"\nX        +80000000000000 81 1\n", "\nLevel1   -C0000000000000 82 -3\n",
                           "\nLevel2   +AAAAAAAAAAAAAB 7F .3333333333333333\n",
                           "\nLevel3   +FFFFFFFFFFFFFF FF 1.701411834604692D+38\n",
                           "\nLevel4   +80000000000000 01 2.938735877055719D-39\n",
                           "\nM1       +A0000000000000 84 10\n", "\nM2       +00000000000000 00 0\n",
                           "\nLiftFlag 1\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  }
}

// A good text with one line changed.
std::string WithLine(const std::string& name, const std::string& line) {
  std::string text = RegisterFileText(CalcRegisters{});
  // The line break before the name and the blank after it keep the match to the start of a line
  // and the whole name. The name must be in the text: a failed find gives npos, and npos + 1 is 0,
  // which would replace the heading line instead.
  const std::size_t at = text.find("\n" + name + " ") + 1;
  return text.replace(at, text.find('\n', at) - at, line);
}

struct BadText {
  std::string name;
  std::string text;
  std::string problem;  // a part of the problem's words
};

class BadRegisterFileTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadRegisterFileTest, IsRefusedWithItsReason) {
  const RegisterFileContents read = ReadRegisterFile(GetParam().text);
  EXPECT_FALSE(read.good);
  EXPECT_NE(read.problem.find(GetParam().problem), std::string::npos) << read.problem;
  // A refused text yields default registers, with nothing left from lines read before the fault.
  ExpectSameRegisters(read.registers, CalcRegisters{});
}

const std::string kGood = RegisterFileText(CalcRegisters{});

// Each case spoils one thing, so that its reason is the one reported. The significand 40... with
// byte 81 does equal .5, the text beside it, yet is refused: a value has one form only, with the
// leading bit set. The M3 case uses digits that are good in a stack level and fail only for a
// memory.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadRegisterFileTest,
    ::testing::Values(
        BadText{"Empty", "", "not a file of kept registers"},
        BadText{"SomethingElse", "[settings]\nx=1\n", "not a file of kept registers"},
        BadText{"AnotherVersion", "tallywick registers 2\n" + kGood.substr(kGood.find('\n') + 1), "of version 2"},
        BadText{"AVersionThatIsNoNumber", "tallywick registers \x1b[2J\n", "not a file of kept registers"},
        BadText{"CutInTheMiddleOfALine", kGood.substr(0, kGood.size() - 3), "cut short"},
        BadText{"CutAtALineEnd", kGood.substr(0, kGood.rfind("M6")), "cut short: no line for M6"},
        BadText{"NoLiftFlag", kGood.substr(0, kGood.rfind("LiftFlag")), "no line for LiftFlag"},
        BadText{"AnUnknownRegister", kGood + "M7       +00000000000000 00 0\n", "no register of that name"},
        BadText{"ARegisterTwice", kGood + "X        +00000000000000 00 0\n", "X a second time"},
        BadText{"ASignificandWithoutItsLeadingBit", WithLine("X", "X +40000000000000 81 .5"), "not an exact value"},
        BadText{"ANegativeZero", WithLine("X", "X -00000000000000 00 0"), "not an exact value"},
        BadText{"AZeroWithAnExponent", WithLine("X", "X +00000000000000 81 0"), "not an exact value"},
        BadText{"ANonZeroWithExponentByteZero", WithLine("X", "X +80000000000000 00 0"), "not an exact value"},
        BadText{"TooFewDigits", WithLine("X", "X +8000000000000 81 1"), "not an exact value"},
        BadText{"NotHexadecimal", WithLine("X", "X +8000000000000G 81 1"), "not an exact value"},
        BadText{"ATextThatIsNotItsValue", WithLine("X", "X +80000000000000 81 2"), "not its value's"},
        BadText{"NoText", WithLine("X", "X +80000000000000 81"), "not a value and its number text"},
        BadText{"AMemoryBeyondASingle", WithLine("M3", "M3 +FFFFFFFFFFFFFF FF 1.701411834604692D+38"),
                "M3 is beyond the range of a memory"},
        BadText{"ALiftFlagOfTwo", WithLine("LiftFlag", "LiftFlag 2"), "LiftFlag is not 0 or 1"}),
    [](const auto& kind) { return kind.param.name; });

TEST(RegisterFileTest, SkipsCommentsAndEmptyLinesAndTakesTheRegistersInAnyOrder) {
  CalcRegisters registers;
  // Nonzero values, so that a register skipped by the reader would differ from the default 0.
  registers.register_x = Third();
  registers.MemoryRegister(6) = Double::FromInteger(7);
  std::string text = RegisterFileText(registers);
  const std::size_t x = text.find("\nX ") + 1;
  // The + 1 takes the line break too, so erasing the line leaves no gap and appending it ends the
  // text properly.
  const std::string x_line = text.substr(x, text.find('\n', x) - x + 1);
  text.erase(x, x_line.size());
  // The text already ends in a line break, so the first one here makes the empty line, ahead of
  // the comment and the moved X.
  text += "\n# X last\n" + x_line;
  const RegisterFileContents read = ReadRegisterFile(text);
  ASSERT_TRUE(read.good) << read.problem;
  ExpectSameRegisters(read.registers, registers);
}

}  // namespace
}  // namespace tallywick::testing
