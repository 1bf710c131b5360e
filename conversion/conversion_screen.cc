// DrawConversionScreen: the template of the conversion page.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/conversion_tables.h"

namespace tallywick {
namespace {

std::string WithBlanks(std::string_view text, std::size_t count) { return std::string(text) + std::string(count, ' '); }

// The menu: each choice with its key cap and the blanks up to the next cap.
const std::vector<KeyLegend> kMenuLegend = {
    {3, 13, " 1 ", WithBlanks(" Decimal", 20), CharacterKey('1'), kMenuChoiceZones},
    {3, 44, " 4 ", " Octal", CharacterKey('4'), kMenuChoiceZones},
    {5, 13, " 2 ", WithBlanks(" Hexadecimal", 16), CharacterKey('2'), kMenuChoiceZones},
    {5, 44, " 5 ", " 2'S Complement", CharacterKey('5'), kMenuChoiceZones},
    {7, 13, " 3 ", WithBlanks(" Binary", 19), CharacterKey('3'), kMenuChoiceZones},
    {7, 42, " F10 ", " Calculator Program", FKey(10)},
};

// The box rows 3 to 21 that are dividers; the others are side rows.
constexpr int kDividerRows[] = {8, 12, 20};

bool IsDividerRow(int row) {
  return std::find(std::begin(kDividerRows), std::end(kDividerRows), row) != std::end(kDividerRows);
}

}  // namespace

std::span<const KeyLegend> ConversionMenuLegend() { return kMenuLegend; }

void Conversion::DrawConversionScreen() {
  console_.ClearPage();
  WriteAt(2, 1, kBoxTopLeft + std::string(BoxDash77) + kBoxTopRight);
  for (int row = 3; row <= 21; ++row) WriteAt(row, 1, IsDividerRow(row) ? ConvRuleFrame : ConvRowFrame);
  WriteAt(22, 1, kBoxBottomLeft + std::string(BoxDash77) + kBoxBottomRight);
  WriteAt(1, 30, "Conversion Program");

  WriteKeyLegends(console_, kMenuLegend);

  WriteAt(15, 13, WithBlanks("Decimal:", 22) + "Binary:");
  WriteAt(17, 13, WithBlanks("Hexadecimal:", 18) + "Octal:");
  WriteAt(25, 27, "*** ESC to End Program *** ");
}

}  // namespace tallywick
