// DrawConversionScreen: the template of the conversion page.
#include <algorithm>
#include <iterator>
#include <string>

#include "conversion/conversion.h"
#include "conversion/conversion_tables.h"
#include "conversion/result_fields.h"

namespace tallywick {
namespace {

// One piece of a menu row: a key label in reverse, or a text in normal colours.
struct MenuPiece {
  std::string_view text;
  bool reverse;
};

constexpr std::string_view Blanks(std::size_t count) {
  return std::string_view("                                        ").substr(0, count);
}

// The menu rows, each written from column 13.
constexpr MenuPiece kMenuRow3[] = {
    {" 1 ", true}, {" Decimal", false}, {Blanks(20), false}, {" 4 ", true}, {" Octal", false}};
constexpr MenuPiece kMenuRow5[] = {{" 2 ", true},
                                   {" Hexadecimal", false},
                                   {Blanks(16), false},
                                   {" 5 ", true},
                                   {" 2'S Complement", false}};
constexpr MenuPiece kMenuRow7[] = {{" 3 ", true},
                                   {" Binary", false},
                                   {Blanks(19), false},
                                   {" F10 ", true},
                                   {" Calculator Program", false}};

// The box rows 3 to 21 that are dividers; the others are side rows.
constexpr int kDividerRows[] = {8, 12, 20};

bool IsDividerRow(int row) {
  return std::find(std::begin(kDividerRows), std::end(kDividerRows), row) != std::end(kDividerRows);
}

}  // namespace

void Conversion::DrawConversionScreen() {
  console_.ClearPage();
  WriteAt(2, 1, kBoxTopLeft + std::string(BoxDash77) + kBoxTopRight);
  for (int row = 3; row <= 21; ++row) WriteAt(row, 1, IsDividerRow(row) ? ConvRuleFrame : ConvRowFrame);
  WriteAt(22, 1, kBoxBottomLeft + std::string(BoxDash77) + kBoxBottomRight);
  WriteAt(1, 30, "Conversion Program");

  const auto write_menu_row = [this](int row, const auto& pieces) {
    console_.MoveCursor(row, 13, 0);
    for (const MenuPiece& piece : pieces) {
      if (piece.reverse) console_.SetColours(0, 7);
      console_.WriteText(piece.text);
      console_.SetColours(7, 0);
    }
  };
  write_menu_row(3, kMenuRow3);
  write_menu_row(5, kMenuRow5);
  write_menu_row(7, kMenuRow7);

  for (const ResultField& field : kResultFields) WriteAt(field.row, field.label_column, field.label);
  WriteAt(25, 27, "*** ESC to End Program *** ");
}

}  // namespace tallywick
