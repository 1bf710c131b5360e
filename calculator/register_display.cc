// The register fields of the calculator page.  Each number is laid out in a
// format derived from its own text and written from a fixed left column: the
// stack levels and X with 16 digits, the memories as singles with 7.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "screen_common/display_format.h"
#include "screen_common/plain_text.h"

namespace tallywick {

void Calculator::ShowStack() {
  if (!console_.Drawing()) return;
  for (int level = 1; level <= 4; ++level) {
    const Double value = state_.registers.StackLevel(level);
    const std::string format = ChooseDisplayFormat(SignlessText(value));
    const int row = kStackRow[level - 1];
    console_.MoveCursor(row, kStackColumn, 0);
    console_.WriteSpaces(kFieldWidth);
    console_.MoveCursor(row, kStackColumn, 0);
    console_.WriteText(FormatNumber(format, value));
    console_.MarkCopyField(row, kStackBoxFirstColumn, kStackBoxLastColumn, [value] { return PlainNumber(value); });
  }
}

// The memory M(index + 1) as a single, in the format of the single's text
// (with its sign position).  Raises kOutOfRange for a value a single cannot hold.
void Calculator::WriteMemoryValue(int index) {
  const Single value = ToSingle(state_.registers.memory_register[index]);
  const std::string format = ChooseDisplayFormat(NumberText(value));
  console_.MoveCursor(kMemoryRow[index], kMemoryCol[index]);
  console_.WriteLine(FormatNumber(format, value));
  MarkMemoryBox(index);
}

// The box of M(index + 1), its label and its value, is a zone for its digit
// and copies the memory's full double, not the single it shows.
void Calculator::MarkMemoryBox(int index) {
  const int row = kMemoryRow[index];
  const int first = kMemoryCol[index] - kMemoryBoxOffset;
  const int last = first + kMemoryBoxWidth - 1;
  console_.MarkBoxZone(row, first, last, CharacterKey(static_cast<char>('1' + index)), kMemoryPromptZones);
  console_.MarkCopyField(row, first, last,
                         [value = state_.registers.memory_register[index]] { return PlainNumber(value); });
}

// Runs on a freshly drawn page, so the memory fields are not blanked first.
// The X field shows again what it showed last (an echo from column 53 or X
// from column 52): the number being typed or the last result, as before the
// page was drawn.  Before anything was shown there it shows X.
void Calculator::ShowAllRegisters() {
  ShowStack();
  for (int index = 0; index < 6; ++index) WriteMemoryValue(index);
  if (state_.x_field_column == 0) {
    ShowX();
    return;
  }
  WriteXField(state_.x_field_column, state_.x_field_text, ShownX());
}

void Calculator::ShowMemory(int index) {
  console_.MoveCursor(kMemoryRow[index], kMemoryCol[index], 0);
  console_.WriteSpaces(18);
  WriteMemoryValue(index);
}

}  // namespace tallywick
