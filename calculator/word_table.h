// The calculator's words: each stands for the key a user presses for one
// KeyAction, and for memory arithmetic the arithmetic key pressed at the
// Store prompt as well.  One table serves the line parser of --rpn, --help
// and the manual page's check.
#pragma once

#include <array>
#include <string_view>

namespace tallywick {

struct CalcWord {
  std::string_view word;  // lower case; a line may write it in any case
  int key_action;         // the KeyAction of the key it presses
  int memory_op;          // memory arithmetic: the KeyAction (2 to 5) pressed at the Store prompt; else 0
  std::string_view help;  // a few words for --help

  // Store and Recall take the memory number 1 to 6 as the next word.
  bool TakesMemoryNumber() const { return key_action == 9 || key_action == 10; }
};

inline constexpr auto kWordTable = std::to_array<CalcWord>({
    {"enter", 1, 0, "push X"},
    {"clear", 6, 0, "drop X"},
    {"clst", 7, 0, "clear the stack"},
    {"clmem", 8, 0, "clear the memories"},
    {"+", 2, 0, "add"},
    {"-", 3, 0, "subtract"},
    {"*", 5, 0, "multiply"},
    {"/", 4, 0, "divide"},
    {"sq", 11, 0, "square"},
    {"sqrt", 24, 0, "square root"},
    {"pow", 18, 0, "level 1 to the power X"},
    {"root", 22, 0, "X-th root of level 1"},
    {"chs", 12, 0, "change sign"},
    {"abs", 25, 0, "absolute value"},
    {"inv", 19, 0, "1/X"},
    {"roll", 17, 0, "roll the stack"},
    {"swap", 23, 0, "swap X and level 1"},
    {"and", 13, 0, "16-bit AND"},
    {"or", 14, 0, "16-bit OR"},
    {"xor", 15, 0, "16-bit XOR"},
    {"not", 16, 0, "16-bit NOT"},
    {"imp", 20, 0, "16-bit IMP"},
    {"equ", 21, 0, "16-bit EQU"},
    {"sto", 9, 0, "store X in memory N"},
    {"rcl", 10, 0, "recall memory N"},
    {"sto+", 9, 2, "add X to memory N"},
    {"sto-", 9, 3, "subtract X from memory N"},
    {"sto*", 9, 5, "multiply memory N by X"},
    {"sto/", 9, 4, "divide memory N by X"},
});

// The row of a word, matched without regard to case; nullptr for none.
const CalcWord* FindWord(std::string_view word);

}  // namespace tallywick
