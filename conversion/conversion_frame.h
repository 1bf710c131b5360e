// The fixed places of the conversion page: the box, the entry row with its
// prompt and echo, the result fields and the error row.  The menu's caps
// stand in the menu legend with their keys.
#pragma once

namespace tallywick {

// The box: its top and bottom rows, and the rows between that are dividers.
inline constexpr int kConvBoxTopRow = 2;
inline constexpr int kConvBoxBottomRow = 22;
inline constexpr int kConvDividerRows[] = {8, 12, 20};

// The title (its second letter, in column 31, tells the screens apart), the
// labels of the result fields and the line at the foot of the page.
inline constexpr int kConvTitleRow = 1;
inline constexpr int kConvTitleColumn = 30;
inline constexpr int kConvLabelColumn = 13;
inline constexpr int kConvFootRow = 25;
inline constexpr int kConvFootColumn = 27;

// Row 10: " Enter Choice " or an entry's prompt, then its echo.
inline constexpr int kEntryRow = 10;
inline constexpr int kEntryRowColumn = 11;  // blanked with kEntryRowBlanks before each choice
inline constexpr int kEntryRowBlanks = 67;
inline constexpr int kChoicePromptColumn = 32;
inline constexpr int kEchoColumn = 56;         // a number's echo, or the hexadecimal digits as typed
inline constexpr int kNumberEchoBlanks = 15;   // what Backspace blanks of a number's echo
inline constexpr int kBinaryEchoColumn = 54;   // over the prompt's last character
inline constexpr int kBinaryEchoBlanks = 24;

// A result field: blanked from `column` for `width` columns, its text
// written from `text_column`.
struct ResultField {
  int row;
  int column;
  int width;
  int text_column;
};
inline constexpr ResultField kDecimalField = {15, 21, 15, 22};      // columns 21 to 35
inline constexpr ResultField kBinaryField = {15, 53, 24, 53};       // the text runs to column 77
inline constexpr ResultField kHexadecimalField = {17, 25, 10, 26};  // columns 25 to 34
inline constexpr ResultField kOctalField = {17, 51, 11, 51};        // columns 51 to 61

// The error trap's messages, centred on this row; the blanks of the indent
// start in kConvErrorColumn, and the next key blanks kConvErrorBlanks columns.
inline constexpr int kConvErrorRow = 21;
inline constexpr int kConvErrorColumn = 2;
inline constexpr int kConvErrorBlanks = 64;

}  // namespace tallywick
