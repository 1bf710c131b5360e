// The fixed texts and tables of the calculator page: the runs of line the
// frame is joined from, the four kinds of 79-character frame row, and where
// the memories and stack levels stand.  Characters are code page 437 bytes.
#pragma once

#include <array>
#include <string>

#include "cp437/code_page_437_chars.h"
#include "console/zone_map.h"

namespace tallywick {

// Runs of horizontal line, named by their length.
inline const std::string kBoxDash3(3, cp437::kHorizontal);
inline const std::string kBoxDash4(4, cp437::kHorizontal);
inline const std::string kBoxDash20(20, cp437::kHorizontal);
inline const std::string kBoxDash28(28, cp437::kHorizontal);

// Rows 3 and 5: three memory cells, each a 4-wide label and a 20-wide value.
inline const std::string kMemoryRowFrame = [] {
  std::string row;
  for (int cell = 0; cell < 3; ++cell) {
    row += cp437::kVertical + std::string(4, ' ') + cp437::kVertical + std::string(20, ' ');
  }
  return row + cp437::kVertical;
}();

// Rows 7, 9, 11, 13 and 15: the legend block, a level number and its value.
inline const std::string kStackRowFrame = cp437::kVertical + std::string(44, ' ') + cp437::kVertical +
                                          std::string(3, ' ') + cp437::kVertical + std::string(28, ' ') +
                                          cp437::kVertical;

// Rows 8, 10, 12 and 14: the rule between two stack levels.
inline const std::string kStackRuleFrame = cp437::kVertical + std::string(44, ' ') + cp437::kTeeRight +
                                           kBoxDash3 + cp437::kCross + kBoxDash28 + cp437::kTeeLeft;

// Rows 17 to 22: the legend block and the X area.
inline const std::string kXAreaRowFrame =
    cp437::kVertical + std::string(44, ' ') + cp437::kVertical + std::string(32, ' ') + cp437::kVertical;

// Screen row and column of the value of M1 to M6.
inline constexpr std::array<int, 6> kMemoryRow = {5, 5, 5, 3, 3, 3};
inline constexpr std::array<int, 6> kMemoryCol = {9, 35, 61, 9, 35, 61};
// A memory's box, every cell between its frame lines (the label, the line
// after it and the value): from kMemoryBoxOffset columns left of the value's
// column, kMemoryBoxWidth wide (M1 and M4 columns 2 to 26).
inline constexpr int kMemoryBoxOffset = 7;
inline constexpr int kMemoryBoxWidth = 25;
// The memory boxes act as the memory's digit while a memory prompt waits only,
// anywhere in the box (a screen's own group number; the conversion screen's
// differ).
inline constexpr ZoneGroup kMemoryPromptZones = 1;

// Screen row of stack levels 1 to 4 (level 1 at the bottom).
inline constexpr std::array<int, 4> kStackRow = {15, 13, 11, 9};

// Where the stack values, the X field and the entry echo start.
inline constexpr int kStackColumn = 52;
inline constexpr int kXFieldRow = 21;
inline constexpr int kXFieldColumn = 52;
inline constexpr int kEntryEchoColumn = 53;
inline constexpr int kFieldWidth = 24;  // the stack and X fields, blanked before writing
// The cells between the frame lines around a stack value and around the X
// field: a press anywhere there copies the value.
inline constexpr int kStackBoxFirstColumn = 51;
inline constexpr int kStackBoxLastColumn = 78;
inline constexpr int kXBoxFirstColumn = 50;
inline constexpr int kXBoxLastColumn = 75;

// The error trap's messages stand here on the calculator page.
inline constexpr int kCalcErrorRow = 18;
inline constexpr int kCalcErrorColumn = 52;

}  // namespace tallywick
