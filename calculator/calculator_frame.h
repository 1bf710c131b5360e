// The fixed texts and tables of the calculator page: the box-drawing pieces the
// frame is joined from, the four kinds of 79-character frame row, and where
// the memories and stack levels stand.  Characters are code page 437 bytes.
#pragma once

#include <array>
#include <string>

#include "console/zone_map.h"

namespace tallywick {

// Code page 437 line-drawing characters used by the frame.
namespace box {
inline constexpr char kHorizontal = '\xC4';   // 196 ─
inline constexpr char kVertical = '\xB3';     // 179 │
inline constexpr char kTeeLeft = '\xB4';      // 180 ┤
inline constexpr char kTopRight = '\xBF';     // 191 ┐
inline constexpr char kBottomLeft = '\xC0';   // 192 └
inline constexpr char kTeeUp = '\xC1';        // 193 ┴
inline constexpr char kTeeDown = '\xC2';      // 194 ┬
inline constexpr char kTeeRight = '\xC3';     // 195 ├
inline constexpr char kCross = '\xC5';        // 197 ┼
inline constexpr char kBottomRight = '\xD9';  // 217 ┘
inline constexpr char kTopLeft = '\xDA';      // 218 ┌
// The double-lined X box.
inline constexpr char kDoubleTopLeft = '\xC9';      // 201 ╔
inline constexpr char kDoubleHorizontal = '\xCD';   // 205 ═
inline constexpr char kDoubleTopRight = '\xBB';     // 187 ╗
inline constexpr char kDoubleVertical = '\xBA';     // 186 ║
inline constexpr char kDoubleBottomLeft = '\xC8';   // 200 ╚
inline constexpr char kDoubleBottomRight = '\xBC';  // 188 ╝
}  // namespace box

// Runs of horizontal line, named by their length.
inline const std::string kBoxDash3(3, box::kHorizontal);
inline const std::string kBoxDash4(4, box::kHorizontal);
inline const std::string kBoxDash20(20, box::kHorizontal);
inline const std::string kBoxDash28(28, box::kHorizontal);

// Single line characters, named by their shape.
inline const std::string kBoxTeeDown(1, box::kTeeDown);
inline const std::string kBoxBar(1, box::kVertical);
inline const std::string kBoxTeeLeft(1, box::kTeeLeft);
inline const std::string kBoxTeeRight(1, box::kTeeRight);
inline const std::string kBoxTeeUp(1, box::kTeeUp);
inline const std::string kBoxCross(1, box::kCross);

// Rows 3 and 5: three memory cells, each a 4-wide label and a 20-wide value.
inline const std::string kMemoryRowFrame = [] {
  std::string row;
  for (int cell = 0; cell < 3; ++cell) row += kBoxBar + std::string(4, ' ') + kBoxBar + std::string(20, ' ');
  return row + kBoxBar;
}();

// Rows 7, 9, 11, 13 and 15: the legend block, a level number and its value.
inline const std::string kStackRowFrame =
    kBoxBar + std::string(44, ' ') + kBoxBar + std::string(3, ' ') + kBoxBar + std::string(28, ' ') + kBoxBar;

// Rows 8, 10, 12 and 14: the rule between two stack levels.
inline const std::string kStackRuleFrame =
    kBoxBar + std::string(44, ' ') + kBoxTeeRight + kBoxDash3 + kBoxCross + kBoxDash28 + kBoxTeeLeft;

// Rows 17 to 22: the legend block and the X area.
inline const std::string kXAreaRowFrame = kBoxBar + std::string(44, ' ') + kBoxBar + std::string(32, ' ') + kBoxBar;

// Screen row and column of the value of M1 to M6.
inline constexpr std::array<int, 6> kMemoryRow = {5, 5, 5, 3, 3, 3};
inline constexpr std::array<int, 6> kMemoryCol = {9, 35, 61, 9, 35, 61};
// A memory's box, its label to the end of its value, from the label's column.
inline constexpr int kMemoryLabelOffset = 6;
inline constexpr int kMemoryBoxWidth = 24;
// The memory boxes act as the memory's digit while a memory prompt waits only
// (a screen's own group number; the conversion screen's differ).
inline constexpr ZoneGroup kMemoryPromptZones = 1;

// Screen row of stack levels 1 to 4 (level 1 at the bottom).
inline constexpr std::array<int, 4> kStackRow = {15, 13, 11, 9};

// Where the stack values, the X field and the entry echo start.
inline constexpr int kStackColumn = 52;
inline constexpr int kXFieldRow = 21;
inline constexpr int kXFieldColumn = 52;
inline constexpr int kEntryEchoColumn = 53;
inline constexpr int kFieldWidth = 24;  // the stack and X fields, blanked before writing

// The error trap's messages stand here on the calculator page.
inline constexpr int kCalcErrorRow = 18;
inline constexpr int kCalcErrorColumn = 52;

}  // namespace tallywick
