// The operation keys and the KeyAction each asks for, and the keys that ask
// for none.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/key_action.h"
#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {
namespace {

struct KeyActionCase {
  const char* key;  // one key, written as a key word
  KeyAction action;
};

const KeyActionCase kOperationKeys[] = {
    {"Enter", KeyAction::kEnter},     {"+", KeyAction::kAdd},
    {"-", KeyAction::kSubtract},      {"/", KeyAction::kDivide},
    {"*", KeyAction::kMultiply},      {"BS", KeyAction::kClear},
    {"Tab", KeyAction::kClearStack},  {"STab", KeyAction::kClearMemory},
    {"F1", KeyAction::kStore},        {"F2", KeyAction::kRecall},
    {"F3", KeyAction::kSquare},       {"F4", KeyAction::kChangeSign},
    {"F5", KeyAction::kAnd},          {"F6", KeyAction::kOr},
    {"F7", KeyAction::kXor},          {"F8", KeyAction::kNot},
    {"SF2", KeyAction::kRoll},        {"SF3", KeyAction::kPower},
    {"SF4", KeyAction::kReciprocal},  {"SF5", KeyAction::kImp},
    {"SF6", KeyAction::kEqu},         {"CF3", KeyAction::kRoot},
    {"AF2", KeyAction::kSwap},        {"AF3", KeyAction::kSquareRoot},
    {"AF4", KeyAction::kAbsoluteValue},
};

// Next to the operation keys, the keys the entry step handles itself, and
// keys that beep.
const char* const kNoActionKeys[] = {"0", "9", ".", "Del", "Esc", "^C", "SF1", "AF1", "CF1", "CF2",
                                     "F9", "F10", "SF7", "AF5", "X72", "a"};

KeyCode OneKey(const char* word) {
  const std::vector<KeyCode> keys = Keys(word);
  EXPECT_EQ(keys.size(), 1u) << word;
  return keys.empty() ? KeyCode() : keys.front();
}

TEST(KeyActions, EachOperationKeyAsksForItsAction) {
  for (const KeyActionCase& c : kOperationKeys) {
    EXPECT_EQ(KeyActionOf(OneKey(c.key)), c.action) << c.key;
  }
  for (const char* key : kNoActionKeys) EXPECT_EQ(KeyActionOf(OneKey(key)), KeyAction::kNone) << key;
}

// Each row of the table is one of the keys above, and no key has two rows.
TEST(KeyActions, TheTableHoldsTheseKeysOnce) {
  const auto table = KeyActionTable();
  EXPECT_EQ(table.size(), std::size(kOperationKeys));
  for (const KeyActionRow& row : table) {
    const auto same_key = [&row](const KeyActionRow& other) { return other.key == row.key; };
    EXPECT_EQ(std::count_if(table.begin(), table.end(), same_key), 1);
    const bool listed = std::any_of(std::begin(kOperationKeys), std::end(kOperationKeys),
                                    [&row](const KeyActionCase& c) { return OneKey(c.key) == row.key; });
    EXPECT_TRUE(listed) << static_cast<int>(row.action);
  }
}

}  // namespace
}  // namespace tallywick::test
