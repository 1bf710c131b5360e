#include "tests/faults/zone_cases.h"

#include <span>

#include "calculator/calculator_frame.h"
#include "calculator/calculator_legends.h"

namespace tallywick::testing {

namespace {

// 3 Enter 4 on the calculator: an entry open, a level on the stack.
const std::vector<KeyCode> kCalculator = {"3", "\r", "4"};

std::vector<KeyCode> Then(std::vector<KeyCode> keys, const KeyCode& key) {
  keys.push_back(key);
  return keys;
}

}  // namespace

void AddLegendZones(std::vector<ZoneCase>& cases, const std::string& screen, const std::vector<KeyCode>& before,
                    std::span<const KeyLegend> legends) {
  for (const KeyLegend& legend : legends) {
    const std::string cells = legend.cap + legend.text;
    const int last = legend.column + static_cast<int>(cells.find_last_not_of(' '));
    const std::string name = screen + "_" + std::to_string(legend.row) + "_" + std::to_string(legend.column);
    cases.push_back({name, before, legend.key, legend.row, legend.column, last});
  }
}

std::vector<ZoneCase> LegendZones() {
  std::vector<ZoneCase> cases;
  AddLegendZones(cases, "Calculator", kCalculator, FixedLegend());
  AddLegendZones(cases, "Math", kCalculator, MathLegend());
  AddLegendZones(cases, "Logic", Then(kCalculator, FKey(9)), LogicLegend());
  AddConversionMenuZones(cases);
  return cases;
}

std::vector<ZoneCase> MemoryBoxZones() {
  std::vector<ZoneCase> cases;
  for (int index = 0; index < 6; ++index) {
    const int first = kMemoryCol[index] - kMemoryLabelOffset;
    // At the F1 prompt: the label's first cell to the value's last ("0." as
    // the memory is still clear).
    cases.push_back({"M" + std::to_string(index + 1), Then(kCalculator, FKey(1)),
                     CharacterKey(static_cast<char>('1' + index)), kMemoryRow[index], first,
                     kMemoryCol[index] + 1});
  }
  return cases;
}

}  // namespace tallywick::testing
