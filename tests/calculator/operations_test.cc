// Every operation on the registers alone: the stack moves, the lift flag,
// the results, and that a failing operation changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calculator/operations.h"
#include "calculator/raise_sites.h"
#include "calculator/register_stack.h"

namespace tallywick {
namespace {

// Register values as number text, so the table rows read like the calculator's own numbers. Load
// turns them into a CalcRegisters through ReadNumber, and Describe turns registers back into text
// for comparison.
struct Registers {
  std::string x;
  std::array<std::string, 4> levels;  // level 1 first
};

// One row of the table: an operation, the registers it starts from and either the registers it
// must leave or the error it must raise. An error of 0 marks a row that has to succeed. In a
// failing row the after field is left as {}, and its empty texts are never passed to ReadNumber.
struct OperationCase {
  const char* what;
  KeyAction key_action;
  Registers before;
  Registers after;     // unused when the operation fails
  ErrorCode error = 0;  // the error the operation raises, or 0
};

// Builds the registers a case starts from. Levels are numbered from 1 in StackLevel but from 0 in
// the array, hence the level - 1.
CalcRegisters Load(const Registers& values, bool lift) {
  CalcRegisters r;
  r.register_x = ReadNumber(values.x);
  for (int level = 1; level <= 4; ++level) r.StackLevel(level) = ReadNumber(values.levels[level - 1]);
  // A marker that appears in no table row; after a successful operation the test looks for it
  // again to show that the memory was left alone.
  r.memory_register[0] = ReadNumber("77");
  r.lift_flag = lift;
  return r;
}

// The registers as number texts, X first: " 8 | 7 9 11 11".
std::string Describe(const CalcRegisters& r) {
  // The lift flag and the memories are not part of this text, so the test has to check them
  // separately.
  std::string text = NumberText(r.register_x) + " |";
  for (int level = 1; level <= 4; ++level) text += NumberText(r.StackLevel(level));
  return text;
}

// Five different values, so that any level moved, lost or doubled shows up in the result. Clear
// gives 1 over 2 3 4 4, for example, while Roll gives 1 over 2 3 4 5.
const Registers kFiveOverOneToFour = {"5", {"1", "2", "3", "4"}};

// In the two-operand rows level 1 is the left operand and X the right one: X = 4 under level 1 =
// 10 divides to 2.5. Root raises level 1 to 1/X, so X = .5 turns 9 into 9 squared, 81. The logical
// rows round first and then work on bits: 2.5 becomes 3, and 3 AND 5 is 1, where 2 AND 5 would be
// 0. For 2 EQU 3, 2 XOR 3 is 1 and its complement is -2.
const OperationCase kCases[] = {
    // Stack moves.
    {"Enter pushes X, the top is lost", KeyAction::kEnter, kFiveOverOneToFour, {"5", {"5", "1", "2", "3"}}},
    {"Add drops the stack, level 4 kept", KeyAction::kAdd, {"3", {"5", "7", "9", "11"}}, {"8", {"7", "9", "11", "11"}}},
    {"Subtract is level 1 - X", KeyAction::kSubtract, {"3", {"5", "0", "0", "0"}}, {"2", {"0", "0", "0", "0"}}},
    {"Multiply", KeyAction::kMultiply, {"3", {"5", "0", "0", "0"}}, {"15", {"0", "0", "0", "0"}}},
    {"Divide is level 1 / X", KeyAction::kDivide, {"4", {"10", "0", "0", "0"}}, {"2.5", {"0", "0", "0", "0"}}},
    {"0 / 5 gives 0", KeyAction::kDivide, {"5", {"0", "0", "0", "0"}}, {"0", {"0", "0", "0", "0"}}},
    {"Clear discards X and drops", KeyAction::kClear, kFiveOverOneToFour, {"1", {"2", "3", "4", "4"}}},
    {"Clear Stack keeps X and the flag", KeyAction::kClearStack, kFiveOverOneToFour, {"5", {"0", "0", "0", "0"}}},
    {"Roll moves everything down, old X on top", KeyAction::kRoll, kFiveOverOneToFour, {"1", {"2", "3", "4", "5"}}},
    {"Swap exchanges X and level 1 only", KeyAction::kSwap, kFiveOverOneToFour, {"1", {"5", "2", "3", "4"}}},
    // One-operand operations keep the stack.
    {"Square", KeyAction::kSquare, {"-3", {"1", "2", "3", "4"}}, {"9", {"1", "2", "3", "4"}}},
    {"Change sign", KeyAction::kChangeSign, {"3", {"1", "2", "3", "4"}}, {"-3", {"1", "2", "3", "4"}}},
    {"Change sign of 0 is 0", KeyAction::kChangeSign, {"0", {"0", "0", "0", "0"}}, {"0", {"0", "0", "0", "0"}}},
    {"Reciprocal", KeyAction::kReciprocal, {"4", {"1", "2", "3", "4"}}, {".25", {"1", "2", "3", "4"}}},
    {"Square root of 4", KeyAction::kSquareRoot, {"4", {"1", "0", "0", "0"}}, {"2", {"1", "0", "0", "0"}}},
    {"Square root of 0", KeyAction::kSquareRoot, {"0", {"1", "0", "0", "0"}}, {"0", {"1", "0", "0", "0"}}},
    {"Absolute value", KeyAction::kAbsoluteValue, {"-2.5", {"1", "0", "0", "0"}}, {"2.5", {"1", "0", "0", "0"}}},
    // Range: overflow raises, underflow becomes 0.
    {"1e30 / 1e-30 overflows", KeyAction::kDivide, {"1E-30", {"1E30", "0", "0", "0"}}, {}, kOutOfRange},
    {"1e-30 / 1e30 becomes 0", KeyAction::kDivide, {"1E30", {"1E-30", "0", "0", "0"}}, {"0", {"0", "0", "0", "0"}}},
    {"2e19 squared overflows", KeyAction::kSquare, {"2E19", {"0", "0", "0", "0"}}, {}, kOutOfRange},
    {"Add overflows", KeyAction::kAdd, {"1E38", {"1.7E38", "0", "0", "0"}}, {}, kOutOfRange},
    // Division by zero is tested before dividing.
    {"Divide by 0", KeyAction::kDivide, {"0", {"5", "1", "2", "3"}}, {}, kDivisionByZero},
    {"0 / 0", KeyAction::kDivide, {"0", {"0", "0", "0", "0"}}, {}, kDivisionByZero},
    {"Reciprocal of 0", KeyAction::kReciprocal, {"0", {"5", "0", "0", "0"}}, {}, kDivisionByZero},
    {"Square root of -4", KeyAction::kSquareRoot, {"-4", {"0", "0", "0", "0"}}, {}, kIllegalOperation},
    // Logical operations on 16-bit two's complement.
    {"5 AND 3", KeyAction::kAnd, {"3", {"5", "9", "0", "0"}}, {"1", {"9", "0", "0", "0"}}},
    {"5 OR 3", KeyAction::kOr, {"3", {"5", "0", "0", "0"}}, {"7", {"0", "0", "0", "0"}}},
    {"5 XOR 3", KeyAction::kXor, {"3", {"5", "0", "0", "0"}}, {"6", {"0", "0", "0", "0"}}},
    {"NOT 0", KeyAction::kNot, {"0", {"5", "0", "0", "0"}}, {"-1", {"5", "0", "0", "0"}}},
    {"NOT -3", KeyAction::kNot, {"-3", {"0", "0", "0", "0"}}, {"2", {"0", "0", "0", "0"}}},
    {"NOT 32767", KeyAction::kNot, {"32767", {"0", "0", "0", "0"}}, {"-32768", {"0", "0", "0", "0"}}},
    {"NOT 32767.5 is out of range", KeyAction::kNot, {"32767.5", {"0", "0", "0", "0"}}, {}, kOutOfRange},
    {"2 IMP 3", KeyAction::kImp, {"3", {"2", "0", "0", "0"}}, {"-1", {"0", "0", "0", "0"}}},
    {"2 EQU 3", KeyAction::kEqu, {"3", {"2", "0", "0", "0"}}, {"-2", {"0", "0", "0", "0"}}},
    {"-1 AND 255", KeyAction::kAnd, {"255", {"-1", "0", "0", "0"}}, {"255", {"0", "0", "0", "0"}}},
    {"AND with level 1 = 40000", KeyAction::kAnd, {"1", {"40000", "0", "0", "0"}}, {}, kOutOfRange},
    {"AND with X = -32769", KeyAction::kAnd, {"-32769", {"1", "0", "0", "0"}}, {}, kOutOfRange},
    {"2.5 rounds to 3: 2.5 AND 5", KeyAction::kAnd, {"5", {"2.5", "0", "0", "0"}}, {"1", {"0", "0", "0", "0"}}},
    {"2.4 rounds to 2: 2.4 AND 5", KeyAction::kAnd, {"5", {"2.4", "0", "0", "0"}}, {"0", {"0", "0", "0", "0"}}},
    // Power and root.
    {"0 raised to 0", KeyAction::kPower, {"0", {"0", "0", "0", "0"}}, {"1", {"0", "0", "0", "0"}}},
    {"0 raised to -1", KeyAction::kPower, {"-1", {"0", "0", "0", "0"}}, {}, kDivisionByZero},
    {"-8 raised to 3", KeyAction::kPower, {"3", {"-8", "0", "0", "0"}}, {"-512", {"0", "0", "0", "0"}}},
    {"-2 raised to -3", KeyAction::kPower, {"-3", {"-2", "0", "0", "0"}}, {"-.125", {"0", "0", "0", "0"}}},
    {"-1 raised to 0.5", KeyAction::kPower, {".5", {"-1", "0", "0", "0"}}, {}, kIllegalOperation},
    {"10 raised to 39", KeyAction::kPower, {"39", {"10", "0", "0", "0"}}, {}, kOutOfRange},
    {"2 raised to 10 drops the stack", KeyAction::kPower, {"10", {"2", "7", "8", "9"}}, {"1024", {"7", "8", "9", "9"}}},
    {"cube root of 27", KeyAction::kRoot, {"3", {"27", "0", "0", "0"}}, {"3", {"0", "0", "0", "0"}}},
    {"cube root of 8", KeyAction::kRoot, {"3", {"8", "0", "0", "0"}}, {"2", {"0", "0", "0", "0"}}},
    {"root with X = 0.5 squares", KeyAction::kRoot, {".5", {"9", "0", "0", "0"}}, {"81", {"0", "0", "0", "0"}}},
    {"cube root of -8: 1/3 is not whole", KeyAction::kRoot, {"3", {"-8", "0", "0", "0"}}, {}, kIllegalOperation},
    {"root with X = 0", KeyAction::kRoot, {"0", {"8", "0", "0", "0"}}, {}, kDivisionByZero},
};

TEST(Operations, TableOfCases) {
  for (const OperationCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Both starting flags are needed: starting from true alone, an operation that sets the flag
    // could not be told from one that leaves it as it was.
    for (bool lift_before : {false, true}) {
      CalcRegisters r = Load(c.before, lift_before);
      const std::string before = Describe(r);
      const Operation operation = OperationFor(c.key_action);
      // A fatal check, because the pointer is called below; a missing operation ends the test here
      // instead of calling null.
      ASSERT_NE(operation, nullptr);
      if (c.error != 0) {
        try {
          operation(r);
          // Reached only when the operation returns normally. The failure is not fatal, so the
          // register checks below still run and show what the operation did.
          ADD_FAILURE() << "no error raised";
        } catch (const RaisedError& error) {
          EXPECT_EQ(error.code, c.error);
        }
        // The operation works on r in place, so a result written before the range or zero test
        // would show here as a difference from the text taken earlier.
        EXPECT_EQ(Describe(r), before);  // nothing changed before the raise
        EXPECT_EQ(r.lift_flag, lift_before);
        continue;
      }
      operation(r);
      // The false has no effect on the outcome: Describe leaves the flag out, and the expected
      // flag is worked out from the key action below.
      CalcRegisters expected = Load(c.after, false);
      EXPECT_EQ(Describe(r), Describe(expected));
      // Enter, Roll and Clear Stack leave the flag; every other operation sets it.
      const bool flag_kept = c.key_action == KeyAction::kEnter || c.key_action == KeyAction::kClearStack ||
                             c.key_action == KeyAction::kRoll;
      EXPECT_EQ(r.lift_flag, flag_kept ? lift_before : true);
      EXPECT_EQ(NumberText(r.memory_register[0]), " 77");  // operations never touch the memories
    }
  }
}

// Pins down which key actions OperationFor answers with null, so a caller must test the pointer
// before calling it. The actions that work on memories are among them.
TEST(Operations, MemoryCodesHaveNoOperation) {
  EXPECT_EQ(OperationFor(KeyAction::kNone), nullptr);
  for (KeyAction action : {KeyAction::kClearMemory, KeyAction::kStore, KeyAction::kRecall}) {
    EXPECT_EQ(OperationFor(action), nullptr);
  }
  // Walks the numeric values of KeyAction, leaving out 8 to 10. Adding or renumbering enumerators
  // means adjusting these bounds, since the cast accepts any number without complaint.
  for (int code = 1; code <= 25; ++code) {
    if (code < 8 || code > 10) {
      EXPECT_NE(OperationFor(static_cast<KeyAction>(code)), nullptr) << code;
    }
  }
}

// Checks the location an error carries besides its code. All three actions fail on a zero X, but
// Divide and Reciprocal share one site while Root reports its own, so the code alone could not
// tell them apart.
TEST(Operations, ErrorsCarryTheirPlace) {
  // One set of registers serves all three actions. That works because a failing operation changes
  // nothing, so X is still 0 for the next one.
  CalcRegisters r;  // X = 0
  const struct {
    KeyAction key_action;
    int site;
  } kZeroX[] = {{KeyAction::kDivide, kSiteDivideByZeroX},
                {KeyAction::kReciprocal, kSiteDivideByZeroX},
                {KeyAction::kRoot, kSiteRootZero}};
  for (const auto& c : kZeroX) {
    try {
      OperationFor(c.key_action)(r);
      // There is no SCOPED_TRACE in this loop, so the numeric key action is what identifies the
      // entry that failed to raise.
      ADD_FAILURE() << static_cast<int>(c.key_action);
    } catch (const RaisedError& error) {
      EXPECT_EQ(error.location, c.site);
    }
  }
}

}  // namespace
}  // namespace tallywick
