// The fixed picture of the calculator page: the frame, the titles and labels,
// the X box, the legends of the keys that never change, and the two
// function-key legends that take turns on rows 15 to 19.
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "calculator/calculator_legends.h"

namespace tallywick {
namespace {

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

// Each key of a legend with its cap, its description and the blanks that
// follow it, from its own column.
const std::vector<KeyLegend> kFixedLegend = {
    {7, 4, " " CP_LEFT_TRIANGLE CP_DASH CP_CORNER " ", " Enter            ", CharacterKey(keychar::kEnter)},
    {7, 27, " " CP_LEFT_TRIANGLE "- ", " Clear", CharacterKey(keychar::kBackspace)},
    {9, 4, " -" CP_RIGHT_TRIANGLE CP_BAR " ", " Clear Stack     ", CharacterKey(keychar::kTab)},
    {9, 26, " " CP_BAR CP_LEFT_TRIANGLE "- ", " Clear Memory", ExtendedKey(scan::kShiftTab)},
    {11, 6, " / ", " Divide            ", CharacterKey('/')},
    {11, 28, " * ", " Multiply", CharacterKey('*')},
    {13, 6, " + ", " Add               ", CharacterKey('+')},
    {13, 28, " - ", " Subtract", CharacterKey('-')},
    {22, 4, " F9 ", " New Templet   ", FKey(9)},
    {22, 23, " F10 ", " Conversions", FKey(10)},
};

const std::vector<KeyLegend> kMathLegend = {
    {15, 4, "  F1 ", " STO ", FKey(1)},
    {15, 14, "  F2 ", " RCL ", FKey(2)},
    {15, 24, " SF2 ", " R" CP_UP_ARROW "  ", ShiftFKey(2)},
    {15, 34, " AF2 ", " X" CP_LEFT_ARROW CP_RIGHT_ARROW "Y", AltFKey(2)},
    {17, 4, "  F3 ", " X" CP_SQUARED "  ", FKey(3)},
    {17, 14, " AF3 ", " " CP_ROOT "x  ", AltFKey(3)},
    {17, 24, " SF3 ", " X" CP_SUPER_N "  ", ShiftFKey(3)},
    {17, 34, " CF3 ", " " CP_SUPER_N CP_ROOT "x ", CtrlFKey(3)},
    {19, 4, "  F4 ", " " CP_PLUS_MINUS "   ", FKey(4)},
    {19, 14, " AF4 ", " " CP_BAR "x" CP_BAR " ", AltFKey(4)},
    {19, 24, " SF4 ", " 1/x ", ShiftFKey(4)},
};

// Rows 15 and 17 from column 5: column 4 keeps the reverse blank of the math
// legend's "  F1 " and "  F3 " caps, so F5 and F8 show as wide as the others.
const std::vector<KeyLegend> kLogicLegend = {
    {15, 5, " F5 ", " AND  ", FKey(5)},
    {15, 15, "  F6 ", " OR   ", FKey(6)},
    {15, 26, "  F7 ", " XOR         ", FKey(7)},
    {17, 5, " F8 ", " NOT  ", FKey(8)},
    {17, 15, " SF5 ", " IMP  ", ShiftFKey(5)},
    {17, 26, " SF6 ", " EQU         ", ShiftFKey(6)},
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

}  // namespace

std::span<const KeyLegend> FixedLegend() { return kFixedLegend; }
std::span<const KeyLegend> MathLegend() { return kMathLegend; }
std::span<const KeyLegend> LogicLegend() { return kLogicLegend; }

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
  WriteKeyLegends(console_, kFixedLegend);
}

void Calculator::DrawMathLegend() { WriteKeyLegends(console_, kMathLegend); }

// Row 19 is blanked over all the math legend wrote there.
void Calculator::DrawLogicLegend() {
  WriteKeyLegends(console_, kLogicLegend);
  console_.MoveCursor(19, 3, 0);
  console_.WriteSpaces(36);
}

}  // namespace tallywick
