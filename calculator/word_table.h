// The calculator's words: each stands for the key a user presses for one
// KeyAction, and for memory arithmetic the arithmetic key pressed at the
// Store prompt as well.  One table serves the line parser of --rpn, --help
// and the manual page's check.
#pragma once

#include <array>
#include <string_view>

#include "calculator/key_action.h"

namespace tallywick {

struct CalcWord {
  std::string_view word;  // lower case; a line may write it in any case
  KeyAction action;       // the action of the key it presses
  KeyAction memory_op;    // memory arithmetic: the arithmetic pressed at the Store prompt; else kNone
  std::string_view help;  // a few words for --help

  // Store and Recall take the memory number 1 to 6 as the next word.
  constexpr bool TakesMemoryNumber() const { return action == KeyAction::kStore || action == KeyAction::kRecall; }
};

inline constexpr auto kWordTable = std::to_array<CalcWord>({
    {"enter", KeyAction::kEnter, KeyAction::kNone, "push X"},
    {"clear", KeyAction::kClear, KeyAction::kNone, "drop X"},
    {"clst", KeyAction::kClearStack, KeyAction::kNone, "clear the stack"},
    {"clmem", KeyAction::kClearMemory, KeyAction::kNone, "clear the memories"},
    {"+", KeyAction::kAdd, KeyAction::kNone, "add"},
    {"-", KeyAction::kSubtract, KeyAction::kNone, "subtract"},
    {"*", KeyAction::kMultiply, KeyAction::kNone, "multiply"},
    {"/", KeyAction::kDivide, KeyAction::kNone, "divide"},
    {"sq", KeyAction::kSquare, KeyAction::kNone, "square"},
    {"sqrt", KeyAction::kSquareRoot, KeyAction::kNone, "square root"},
    {"pow", KeyAction::kPower, KeyAction::kNone, "level 1 to the power X"},
    {"root", KeyAction::kRoot, KeyAction::kNone, "X-th root of level 1"},
    {"chs", KeyAction::kChangeSign, KeyAction::kNone, "change sign"},
    {"abs", KeyAction::kAbsoluteValue, KeyAction::kNone, "absolute value"},
    {"inv", KeyAction::kReciprocal, KeyAction::kNone, "1/X"},
    {"roll", KeyAction::kRoll, KeyAction::kNone, "roll the stack"},
    {"swap", KeyAction::kSwap, KeyAction::kNone, "swap X and level 1"},
    {"and", KeyAction::kAnd, KeyAction::kNone, "16-bit AND"},
    {"or", KeyAction::kOr, KeyAction::kNone, "16-bit OR"},
    {"xor", KeyAction::kXor, KeyAction::kNone, "16-bit XOR"},
    {"not", KeyAction::kNot, KeyAction::kNone, "16-bit NOT"},
    {"imp", KeyAction::kImp, KeyAction::kNone, "16-bit IMP"},
    {"equ", KeyAction::kEqu, KeyAction::kNone, "16-bit EQU"},
    {"sto", KeyAction::kStore, KeyAction::kNone, "store X in memory N"},
    {"rcl", KeyAction::kRecall, KeyAction::kNone, "recall memory N"},
    {"sto+", KeyAction::kStore, KeyAction::kAdd, "add X to memory N"},
    {"sto-", KeyAction::kStore, KeyAction::kSubtract, "subtract X from memory N"},
    {"sto*", KeyAction::kStore, KeyAction::kMultiply, "multiply memory N by X"},
    {"sto/", KeyAction::kStore, KeyAction::kDivide, "divide memory N by X"},
});

// The row of a word, matched without regard to case; nullptr for none.
const CalcWord* FindWord(std::string_view word);

}  // namespace tallywick
