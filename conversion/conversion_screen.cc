// DrawConversionScreen: the template of the conversion page.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cp437/code_page_437_chars.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"
#include "conversion/conversion_tables.h"
#include "conversion/result_lines.h"
#include "screen_common/trap_keys.h"

namespace tallywick {
namespace {

std::string WithBlanks(std::string_view text, std::size_t count) {
  return std::string(text) + std::string(count, ' ');
}

// The menu: each choice with its key cap and the blanks up to the next cap.
const std::vector<KeyLegend> kMenuLegend = {
    {3, 13, " 1 ", WithBlanks(" Decimal", 20), CharacterKey('1'), kMenuChoiceZones},
    {3, 44, " 4 ", " Octal", CharacterKey('4'), kMenuChoiceZones},
    {5, 13, " 2 ", WithBlanks(" Hexadecimal", 16), CharacterKey('2'), kMenuChoiceZones},
    {5, 44, " 5 ", " 2'S Complement", CharacterKey('5'), kMenuChoiceZones},
    {7, 13, " 3 ", WithBlanks(" Binary", 19), CharacterKey('3'), kMenuChoiceZones},
    {7, 42, " F10 ", " Calculator Program", FKey(kSwitchScreenKey)},
};

// The box rows between top and bottom that are dividers; the others are side rows.
bool IsDividerRow(int row) {
  return std::find(std::begin(kConvDividerRows), std::end(kConvDividerRows), row) != std::end(kConvDividerRows);
}

}  // namespace

std::span<const KeyLegend> ConversionMenuLegend() { return kMenuLegend; }

bool IsMenuChoice(char key) {
  return std::any_of(kMenuLegend.begin(), kMenuLegend.end(), [key](const KeyLegend& legend) {
    return legend.zones == kMenuChoiceZones && legend.key == CharacterKey(key);
  });
}

void Conversion::DrawConversionScreen() {
  console_.ClearPage();
  shown_conv_error_.clear();
  WriteAt(kConvBoxTopRow, 1, cp437::kTopLeft + std::string(BoxDash77) + cp437::kTopRight);
  for (int row = kConvBoxTopRow + 1; row < kConvBoxBottomRow; ++row) {
    WriteAt(row, 1, IsDividerRow(row) ? ConvRuleFrame : ConvRowFrame);
  }
  WriteAt(kConvBoxBottomRow, 1, cp437::kBottomLeft + std::string(BoxDash77) + cp437::kBottomRight);
  WriteAt(kConvTitleRow, kConvTitleColumn, "Conversion Program");

  WriteKeyLegends(console_, kMenuLegend);

  for (const ResultLine& line : kResultLines) WriteAt(line.field->row, line.label_column, line.label);
  WriteAt(kConvFootRow, kConvFootColumn, "*** ESC to End Program *** ");
  // Until results are shown the page copies as its four labels alone.
  console_.SetScreenCopyText([] {
    ConversionState no_results;
    for (const ResultLine& line : kResultLines) (no_results.*line.text).clear();
    return ResultLinesText(no_results, true);
  });
}

}  // namespace tallywick
