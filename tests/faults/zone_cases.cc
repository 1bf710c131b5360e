/*
 * Pairs labels on the screen with the keys they stand for, and plays scripts through the whole
 * program so that a click and its key can be compared by outcome. A case carries the keys that
 * lead to its screen; a test hands them to RunProgram with one last read, holding a key or a mouse
 * event. Each run builds its own backend, console and program, so two runs share none of these.
 */
#include "tests/faults/zone_cases.h"

#include <span>

#include <gtest/gtest.h>

#include "app/program.h"
#include "calculator/calculator_frame.h"
#include "calculator/calculator_legends.h"
#include "cp437/code_page_437.h"
#include "console/console.h"
#include "screen_common/key_legend.h"
#include "console/scripted_backend.h"
#include "conversion/conversion_tables.h"

namespace tallywick::testing {

namespace {

// 3 Enter 4 on the calculator: an entry open, a level on the stack.
const std::vector<KeyCode> kCalculator = {"3", "\r", "4"};

std::vector<KeyCode> Then(std::vector<KeyCode> keys, const KeyCode& key) {
  keys.push_back(key);
  return keys;
}

}  // namespace

std::vector<ZoneCase> LegendZones() {
  struct Legends {
    std::string screen;
    std::vector<KeyCode> before;
    std::span<const KeyLegend> legends;
  };
  const Legends kLegends[] = {
      {"Calculator", kCalculator, FixedLegend()},
      {"Math", kCalculator, MathLegend()},
      {"Logic", Then(kCalculator, FKey(9)), LogicLegend()},
      {"Conversion", {FKey(10)}, ConversionMenuLegend()},
  };
  std::vector<ZoneCase> cases;
  for (const Legends& screen : kLegends) {
    for (const KeyLegend& legend : screen.legends) {
      const std::string cells = legend.cap + legend.text;
      // A cap "F1" with text " Sum  " at column 5 gives index 5 and so last column 10. The index
      // counts bytes, so it is a cell offset only while both strings hold one byte a cell.
      const int last = legend.column + static_cast<int>(cells.find_last_not_of(' '));
      const std::string name = screen.screen + "_" + std::to_string(legend.row) + "_" + std::to_string(legend.column);
      cases.push_back({name, screen.before, legend.key, legend.row, legend.column, last});
    }
  }
  return cases;
}

Outcome RunProgram(const std::vector<KeyCode>& before, const std::vector<InputEvent>& last) {
  ScriptedBackend backend;
  Console console(backend);
  backend.Attach(&console);
  backend.TypeText("x");
  for (const KeyCode& key : before) backend.Type({key});
  // An empty `last` adds no read, which gives the untouched run that presses without effect are
  // compared with.
  if (!last.empty()) backend.Send(last);
  Program program(console, ProgramOptions{});
  EXPECT_EQ(program.Run(), kScriptUsedUp);
  return {backend.Shown(), backend.Beeps()};
}

std::vector<std::string> PageText(const Page& page, int row_offset, int column_offset) {
  std::vector<std::string> lines(static_cast<std::size_t>(row_offset));
  for (int row = 1; row <= kRows; ++row) {
    std::string line(static_cast<std::size_t>(column_offset), ' ');
    for (int column = 1; column <= kColumns; ++column) line += Cp437ToUtf8(page[CellIndex(row, column)].code);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line goes,
    // column offset included.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

std::vector<ZoneCase> MemoryBoxZones() {
  std::vector<ZoneCase> cases;
  for (int index = 0; index < 6; ++index) {
    // At the F1 prompt: every cell between the box's frame lines, the blanks
    // after the value ("0." as the memory is still clear) included.
    const int first = kMemoryCol[index] - kMemoryBoxOffset;
    // F1 must stay the last key here: the test without a prompt pops it off. Both columns are
    // inclusive, hence the - 1.
    cases.push_back({"M" + std::to_string(index + 1), Then(kCalculator, FKey(1)),
                     CharacterKey(static_cast<char>('1' + index)), kMemoryRow[index], first,
                     first + kMemoryBoxWidth - 1});
  }
  return cases;
}

}  // namespace tallywick::testing
