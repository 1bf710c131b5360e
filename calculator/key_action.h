// KeyAction: what an operation key asks of the calculator loop.  The entry
// step turns a key into one of these by the table of operation keys; the loop
// hands Clear Memory, Store and Recall to the memory command and every other
// action to its operation.
#pragma once

#include <span>

#include "keys/key_code.h"

namespace tallywick {

enum class KeyAction {
  kNone = 0,  // the entry is still open
  kEnter = 1,
  kAdd = 2,
  kSubtract = 3,
  kDivide = 4,
  kMultiply = 5,
  kClear = 6,
  kClearStack = 7,
  kClearMemory = 8,
  kStore = 9,
  kRecall = 10,
  kSquare = 11,
  kChangeSign = 12,
  kAnd = 13,
  kOr = 14,
  kXor = 15,
  kNot = 16,
  kRoll = 17,
  kPower = 18,
  kReciprocal = 19,
  kImp = 20,
  kEqu = 21,
  kRoot = 22,
  kSwap = 23,
  kSquareRoot = 24,
  kAbsoluteValue = 25,
};

// One operation key and the action it asks for.
struct KeyActionRow {
  KeyCode key;
  KeyAction action;
};

// Every operation key, one row each.
std::span<const KeyActionRow> KeyActionTable();

// The action of an operation key; kNone for every other key.
KeyAction KeyActionOf(const KeyCode& key);

// Clear Memory, Store and Recall: run by the memory command, not as operations.
constexpr bool IsMemoryAction(KeyAction action) {
  return action == KeyAction::kClearMemory || action == KeyAction::kStore || action == KeyAction::kRecall;
}

// The four keys that, at a memory prompt, choose memory arithmetic.
constexpr bool IsArithmeticAction(KeyAction action) {
  return action == KeyAction::kAdd || action == KeyAction::kSubtract || action == KeyAction::kDivide ||
         action == KeyAction::kMultiply;
}

}  // namespace tallywick
