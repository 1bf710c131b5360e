// The fixed picture of the calculator page: the frame, the titles and labels,
// the X box, the legends of the keys that never change, and the two
// function-key legends that take turns on rows 15 to 19.
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "calculator/calculator_legends.h"
#include "cp437/code_page_437_chars.h"
#include "screen_common/trap_keys.h"

namespace tallywick {
namespace {

using namespace cp437;  // the page's characters by name

// Each key of a legend with its cap, its description and the blanks that
// follow it, from its own column.
const std::vector<KeyLegend> kFixedLegend = {
    {7, 4, std::string{' ', kLeftTriangle, kHorizontal, kBottomRight, ' '}, " Enter            ",
     CharacterKey(keychar::kEnter)},
    {7, 27, std::string{' ', kLeftTriangle, '-', ' '}, " Clear", CharacterKey(keychar::kBackspace)},
    {9, 4, std::string{' ', '-', kRightTriangle, kVertical, ' '}, " Clear Stack     ",
     CharacterKey(keychar::kTab)},
    {9, 26, std::string{' ', kVertical, kLeftTriangle, '-', ' '}, " Clear Memory",
     ExtendedKey(scan::kShiftTab)},
    {11, 6, " / ", " Divide            ", CharacterKey('/')},
    {11, 28, " * ", " Multiply", CharacterKey('*')},
    {13, 6, " + ", " Add               ", CharacterKey('+')},
    {13, 28, " - ", " Subtract", CharacterKey('-')},
    {22, 4, " F9 ", " New Templet   ", FKey(kToggleLegendKey)},
    {22, 23, " F10 ", " Conversions", FKey(kSwitchScreenKey)},
};

const std::vector<KeyLegend> kMathLegend = {
    {15, 4, "  F1 ", " STO ", FKey(1)},
    {15, 14, "  F2 ", " RCL ", FKey(2)},
    {15, 24, " SF2 ", std::string{' ', 'R', kUpArrow, ' ', ' '}, ShiftFKey(2)},
    {15, 34, " AF2 ", std::string{' ', 'X', kLeftArrow, kRightArrow, 'Y'}, AltFKey(2)},
    {17, 4, "  F3 ", std::string{' ', 'X', kSquared, ' ', ' '}, FKey(3)},
    {17, 14, " AF3 ", std::string{' ', kSquareRoot, 'x', ' ', ' '}, AltFKey(3)},
    {17, 24, " SF3 ", std::string{' ', 'X', kSuperscriptN, ' ', ' '}, ShiftFKey(3)},
    {17, 34, " CF3 ", std::string{' ', kSuperscriptN, kSquareRoot, 'x', ' '}, CtrlFKey(3)},
    {19, 4, "  F4 ", std::string{' ', kPlusMinus, ' ', ' ', ' '}, FKey(4)},
    {19, 14, " AF4 ", std::string{' ', kVertical, 'x', kVertical, ' '}, AltFKey(4)},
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

std::string Dashes(int count) { return std::string(count, kHorizontal); }

// The frame rows 2 to 23, each 79 characters from column 1.
std::vector<std::string> FrameRows() {
  const std::string top = kTopLeft + kBoxDash4 + kTeeDown + kBoxDash20 + kTeeDown + kBoxDash4 +
                          kTeeDown + kBoxDash20 + kTeeDown + kBoxDash4 + kTeeDown + kBoxDash20 +
                          kTopRight;
  const std::string memory_rule = kTeeRight + kBoxDash4 + kCross + kBoxDash20 + kCross + kBoxDash4 +
                                  kCross + kBoxDash20 + kCross + kBoxDash4 + kCross + kBoxDash20 +
                                  kTeeLeft;
  const std::string stack_top = kTeeRight + kBoxDash4 + kTeeUp + kBoxDash20 + kTeeUp + kBoxDash4 +
                                kTeeUp + Dashes(13) + kTeeDown + kBoxDash3 + kTeeDown + Dashes(2) +
                                kTeeUp + kBoxDash4 + kTeeUp + kBoxDash20 + kTeeLeft;
  const std::string stack_bottom =
      kVertical + std::string(44, ' ') + kTeeRight + kBoxDash3 + kTeeUp + kBoxDash28 + kTeeLeft;
  const std::string bottom = kBottomLeft + Dashes(44) + kTeeUp + Dashes(32) + kBottomRight;
  return {top,             kMemoryRowFrame, memory_rule,     kMemoryRowFrame, stack_top,       kStackRowFrame,
          kStackRuleFrame, kStackRowFrame,  kStackRuleFrame, kStackRowFrame,  kStackRuleFrame, kStackRowFrame,
          kStackRuleFrame, kStackRowFrame,  stack_bottom,    kXAreaRowFrame,  kXAreaRowFrame,  kXAreaRowFrame,
          kXAreaRowFrame,  kXAreaRowFrame,  kXAreaRowFrame,  bottom};
}

// The double-lined box around the X field, rows 20 to 22 from column 49.
std::vector<std::string> XBoxRows() {
  const std::string line(26, kDoubleHorizontal);
  return {kDoubleTopLeft + line + kDoubleTopRight,
          kDoubleVertical + std::string(26, ' ') + kDoubleVertical,
          kDoubleBottomLeft + line + kDoubleBottomRight};
}

}  // namespace

std::span<const KeyLegend> FixedLegend() { return kFixedLegend; }
std::span<const KeyLegend> MathLegend() { return kMathLegend; }
std::span<const KeyLegend> LogicLegend() { return kLogicLegend; }

void Calculator::DrawCalculatorScreen() {
  console_.SetColours(kNormalColours);
  console_.ClearPage();
  shown_calc_error_.clear();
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
