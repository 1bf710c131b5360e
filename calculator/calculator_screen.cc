// The fixed picture of the calculator page: the frame, the titles and labels,
// the X box, the legends of the keys that never change, and the two
// function-key legends that take turns on rows 15 to 19.
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"

namespace tallywick {
namespace {

// One piece of a legend: a key cap (reverse) or its description (normal).
struct LegendPiece {
  bool cap;
  std::string_view text;
};

// The pieces of one legend row, written one after the other from `column`.
struct LegendRow {
  int row;
  int column;
  std::vector<LegendPiece> pieces;
};

constexpr bool kCap = true;
constexpr bool kText = false;

// Code page 437 symbols of the legends.
#define CP_RIGHT_TRIANGLE "\x10"  // ►
#define CP_LEFT_TRIANGLE "\x11"   // ◄
#define CP_UP_ARROW "\x18"        // ↑
#define CP_RIGHT_ARROW "\x1A"     // →
#define CP_LEFT_ARROW "\x1B"      // ←
#define CP_BAR "\xB3"             // │
#define CP_DASH "\xC4"            // ─
#define CP_CORNER "\xD9"          // ┘
#define CP_PLUS_MINUS "\xF1"      // ±
#define CP_ROOT "\xFB"            // √
#define CP_SUPER_N "\xFC"         // ⁿ
#define CP_SQUARED "\xFD"         // ²

const std::vector<LegendRow> kFixedLegend = {
    {7, 4, {{kCap, " " CP_LEFT_TRIANGLE CP_DASH CP_CORNER " "}, {kText, " Enter "},
            {kText, "           "}, {kCap, " " CP_LEFT_TRIANGLE "- "}, {kText, " Clear"}}},
    {9, 4, {{kCap, " -" CP_RIGHT_TRIANGLE CP_BAR " "}, {kText, " Clear Stack     "},
            {kCap, " " CP_BAR CP_LEFT_TRIANGLE "- "}, {kText, " Clear Memory"}}},
    {11, 6, {{kCap, " / "}, {kText, " Divide "}, {kText, "           "}, {kCap, " * "}, {kText, " Multiply"}}},
    {13, 6, {{kCap, " + "}, {kText, " Add  "}, {kText, "             "}, {kCap, " - "}, {kText, " Subtract"}}},
    {22, 4, {{kCap, " F9 "}, {kText, " New Templet   "}, {kCap, " F10 "}, {kText, " Conversions"}}},
};

const std::vector<LegendRow> kMathLegend = {
    {15, 4, {{kCap, "  F1 "}, {kText, " STO "}, {kCap, "  F2 "}, {kText, " RCL "}, {kCap, " SF2 "},
             {kText, " R" CP_UP_ARROW}, {kText, "  "}, {kCap, " AF2 "},
             {kText, " X" CP_LEFT_ARROW CP_RIGHT_ARROW "Y"}}},
    {17, 4, {{kCap, "  F3 "}, {kText, " X" CP_SQUARED "  "}, {kCap, " AF3 "}, {kText, " " CP_ROOT "x  "},
             {kCap, " SF3 "}, {kText, " X" CP_SUPER_N "  "}, {kCap, " CF3 "},
             {kText, " " CP_SUPER_N CP_ROOT "x "}}},
    {19, 4, {{kCap, "  F4 "}, {kText, " " CP_PLUS_MINUS "   "}, {kCap, " AF4 "},
             {kText, " " CP_BAR "x" CP_BAR " "}, {kCap, " SF4 "}, {kText, " 1/x "}}},
};

// Rows 15 and 17 from column 5: column 4 keeps the reverse blank of the math
// legend's "  F1 " and "  F3 " caps, so F5 and F8 show as wide as the others.
const std::vector<LegendRow> kLogicLegend = {
    {15, 5, {{kCap, " F5 "}, {kText, " AND  "}, {kCap, "  F6 "}, {kText, " OR   "}, {kCap, "  F7 "},
             {kText, " XOR         "}}},
    {17, 5, {{kCap, " F8 "}, {kText, " NOT  "}, {kCap, " SF5 "}, {kText, " IMP  "}, {kCap, " SF6 "},
             {kText, " EQU         "}}},
};

// The labels of the page, in the normal colour.
struct PlacedText {
  int row;
  int column;
  std::string_view text;
};
const std::vector<PlacedText> kLabels = {
    {25, 27, "*** ESC to End Program ***"},
    {3, 3, "M4"}, {3, 29, "M5"}, {3, 55, "M6"},
    {5, 3, "M1"}, {5, 29, "M2"}, {5, 55, "M3"},
    {7, 60, "Stack"},
    {9, 48, "4"}, {11, 48, "3"}, {13, 48, "2"}, {15, 48, "1"},
};

std::string Dashes(int count) { return std::string(count, box::kHorizontal); }

// The frame rows 2 to 23, each 79 characters from column 1.
std::vector<std::string> FrameRows() {
  const std::string top = box::kTopLeft + kBoxDash4 + kBoxTeeDown + kBoxDash20 + kBoxTeeDown + kBoxDash4 +
                          kBoxTeeDown + kBoxDash20 + kBoxTeeDown + kBoxDash4 + kBoxTeeDown + kBoxDash20 +
                          box::kTopRight;
  const std::string memory_rule = kBoxTeeRight + kBoxDash4 + kBoxCross + kBoxDash20 + kBoxCross + kBoxDash4 +
                                  kBoxCross + kBoxDash20 + kBoxCross + kBoxDash4 + kBoxCross + kBoxDash20 +
                                  kBoxTeeLeft;
  const std::string stack_top = kBoxTeeRight + kBoxDash4 + kBoxTeeUp + kBoxDash20 + kBoxTeeUp + kBoxDash4 +
                                kBoxTeeUp + Dashes(13) + kBoxTeeDown + kBoxDash3 + kBoxTeeDown + Dashes(2) +
                                kBoxTeeUp + kBoxDash4 + kBoxTeeUp + kBoxDash20 + kBoxTeeLeft;
  const std::string stack_bottom =
      kBoxBar + std::string(44, ' ') + kBoxTeeRight + kBoxDash3 + kBoxTeeUp + kBoxDash28 + kBoxTeeLeft;
  const std::string bottom = box::kBottomLeft + Dashes(44) + kBoxTeeUp + Dashes(32) + box::kBottomRight;
  return {top,             kMemoryRowFrame, memory_rule,     kMemoryRowFrame, stack_top,       kStackRowFrame,
          kStackRuleFrame, kStackRowFrame,  kStackRuleFrame, kStackRowFrame,  kStackRuleFrame, kStackRowFrame,
          kStackRuleFrame, kStackRowFrame,  stack_bottom,    kXAreaRowFrame,  kXAreaRowFrame,  kXAreaRowFrame,
          kXAreaRowFrame,  kXAreaRowFrame,  kXAreaRowFrame,  bottom};
}

// The double-lined box around the X field, rows 20 to 22 from column 49.
std::vector<std::string> XBoxRows() {
  const std::string line(26, box::kDoubleHorizontal);
  return {box::kDoubleTopLeft + line + box::kDoubleTopRight,
          box::kDoubleVertical + std::string(26, ' ') + box::kDoubleVertical,
          box::kDoubleBottomLeft + line + box::kDoubleBottomRight};
}

void WriteLegend(Console& console, const std::vector<LegendRow>& legend) {
  for (const LegendRow& row : legend) {
    console.MoveCursor(row.row, row.column, 0);
    for (const LegendPiece& piece : row.pieces) {
      if (piece.cap) console.SetColours(0, 7);
      console.WriteText(piece.text);
      if (piece.cap) console.SetColours(7, 0);
    }
  }
}

}  // namespace

void Calculator::DrawCalculatorScreen() {
  console_.SetColours(7, 0);
  console_.ClearPage();
  console_.MoveCursor(1, 30, 0);
  console_.WriteText("Calculator Program");
  const std::vector<std::string> frame = FrameRows();
  for (int i = 0; i < static_cast<int>(frame.size()); ++i) {
    console_.MoveCursor(2 + i, 1, 0);
    console_.WriteText(frame[i]);
  }
  const std::vector<std::string> x_box = XBoxRows();
  for (int i = 0; i < static_cast<int>(x_box.size()); ++i) {
    console_.MoveCursor(20 + i, 49, 0);
    console_.WriteText(x_box[i]);
  }
  for (const PlacedText& label : kLabels) {
    console_.MoveCursor(label.row, label.column, 0);
    console_.WriteText(label.text);
  }
  WriteLegend(console_, kFixedLegend);
}

void Calculator::DrawMathLegend() { WriteLegend(console_, kMathLegend); }

// Row 19 is blanked over all the math legend wrote there.
void Calculator::DrawLogicLegend() {
  WriteLegend(console_, kLogicLegend);
  console_.MoveCursor(19, 3, 0);
  console_.WriteSpaces(36);
}

}  // namespace tallywick
