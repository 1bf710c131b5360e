// The calculator's legend tables: every cap names the key it stands for, and
// the keys of one row sit side by side with nothing between them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calculator/calculator_legends.h"
#include "calculator/key_action.h"
#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The key each description belongs to, as a key word.
const std::map<std::string, std::string> kKeyOfDescription = {
    {"Enter", "Enter"}, {"Clear", "BS"},   {"Clear Stack", "Tab"}, {"Clear Memory", "STab"},
    {"Divide", "/"},    {"Multiply", "*"}, {"Add", "+"},           {"Subtract", "-"},
    {"New Templet", "F9"}, {"Conversions", "F10"},
    {"STO", "F1"},      {"RCL", "F2"},     {"R\x18", "SF2"},       {"X\x1B\x1AY", "AF2"},
    {"X\xFD", "F3"},    {"\xFBx", "AF3"},  {"X\xFC", "SF3"},       {"\xFC\xFBx", "CF3"},
    {"\xF1", "F4"},     {"\xB3x\xB3", "AF4"}, {"1/x", "SF4"},
    {"AND", "F5"},      {"OR", "F6"},      {"XOR", "F7"},          {"NOT", "F8"},
    {"IMP", "SF5"},     {"EQU", "SF6"},
};

struct NamedLegend {
  const char* name;
  std::span<const KeyLegend> legends;
};

TEST(CalculatorLegends, EachCapAndDescriptionNameTheKeyOfTheRow) {
  for (const NamedLegend& set : {NamedLegend{"fixed", FixedLegend()}, NamedLegend{"math", MathLegend()},
                                 NamedLegend{"logic", LogicLegend()}}) {
    for (const KeyLegend& legend : set.legends) {
      const std::string description = Trimmed(legend.text);
      SCOPED_TRACE(std::string(set.name) + ": " + description);
      ASSERT_EQ(kKeyOfDescription.count(description), 1u);
      EXPECT_EQ(Keys(kKeyOfDescription.at(description)), std::vector<KeyCode>{legend.key});
      const std::string cap = Trimmed(legend.cap);
      if (cap.find_first_of("\x10\x11\xB3") == std::string::npos) {  // not a drawn arrow
        EXPECT_EQ(Keys(cap), std::vector<KeyCode>{legend.key}) << cap;
      }
    }
  }
}

// A description runs with its blanks up to the next cap of its row.
TEST(CalculatorLegends, TheKeysOfARowFollowEachOther) {
  for (std::span<const KeyLegend> legends : {FixedLegend(), MathLegend(), LogicLegend()}) {
    for (std::size_t i = 1; i < legends.size(); ++i) {
      const KeyLegend& before = legends[i - 1];
      if (legends[i].row != before.row) continue;
      EXPECT_EQ(legends[i].column, before.column + static_cast<int>(before.cap.size() + before.text.size()))
          << legends[i].cap;
    }
  }
}

}  // namespace
}  // namespace tallywick::test
