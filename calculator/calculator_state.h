// The calculator's state for the whole run: its registers, the number being
// typed and the loop's flags, and a memory command that waits for its key.
#pragma once

#include <array>
#include <string>

#include "calculator/key_action.h"
#include "numtext/numtext.h"

namespace tallywick {

// X, the four stack levels, the six memories and the lift flag; all zero at start.
struct CalcRegisters {
  Double register_x;                      // X: shown in the X field, right operand, where results go
  std::array<Double, 4> stack_level{};    // StackLevel 1..4 at [0..3]; level 1 is Y, level 4 the top
  std::array<Double, 6> memory_register{};  // MemoryRegister M1..M6 at [0..5]
  bool lift_flag = false;                 // LiftFlag: the next change of the entry pushes X first

  Double& StackLevel(int level) { return stack_level[level - 1]; }
  Double StackLevel(int level) const { return stack_level[level - 1]; }
  Double& MemoryRegister(int number) { return memory_register[number - 1]; }
  Double MemoryRegister(int number) const { return memory_register[number - 1]; }

  // Every register and the flag alike (a value has one form: no negative zero).
  bool operator==(const CalcRegisters&) const = default;
};

// Which register-number prompt of Store or Recall is waiting for its key.
enum class MemoryPrompt {
  kNone,    // no memory command is running
  kFirst,   // "1".."6", or an arithmetic key for memory arithmetic
  kSecond,  // "1".."6" for the memory arithmetic chosen at the first prompt
};

struct CalculatorState {
  CalcRegisters registers;          // the registers the operations work on
  std::string entry_line;           // EntryLine: digits and at most one point, 0 to 16 characters
  KeyAction key_action = KeyAction::kNone;  // KeyAction: kNone while the entry is open
  bool calc_entry_open = true;      // CalcEntryOpen: the loop keeps reading keys
  bool blank_x_pending = true;      // BlankXPending: blank the X field before the next echo
  MemoryPrompt memory_prompt = MemoryPrompt::kNone;  // the prompt a memory command waits at
  KeyAction memory_command = KeyAction::kNone;  // what started it: kStore or kRecall
  KeyAction memory_op = KeyAction::kNone;       // MemoryOp: kAdd, kSubtract, kDivide or kMultiply
  std::string x_field_text;         // the text the X field last showed (echo or ShowX)
  int x_field_column = 0;           // the column it was written from; 0 while nothing was shown
};

}  // namespace tallywick
