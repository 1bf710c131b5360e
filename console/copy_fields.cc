#include "console/copy_fields.h"

#include <algorithm>
#include <utility>

#include "console/page.h"

namespace tallywick {

namespace {

// Bit r set for the rows first..last (1 to 25) of the page.
std::uint32_t RowsMask(int first_row, int last_row) {
  const std::uint64_t through_last = (std::uint64_t{1} << (last_row + 1)) - 1;
  const std::uint64_t before_first = (std::uint64_t{1} << first_row) - 1;
  return static_cast<std::uint32_t>(through_last & ~before_first);
}

}  // namespace

// A field written over leaves its slot free (row 0) for the next one: a
// screen rewrites its values at every key, and nothing moves.
void CopyFieldMap::Mark(CopyField field) {
  const int first = CellIndex(field.row, field.first_column);
  CellsWritten(first, CellIndex(field.row, field.last_column) - first + 1);
  rows_ |= RowsMask(field.row, field.row);
  const auto free_slot = std::find_if(fields_.begin(), fields_.end(), [](const CopyField& f) { return f.row == 0; });
  if (free_slot == fields_.end()) {
    fields_.push_back(std::move(field));
  } else {
    *free_slot = std::move(field);
  }
}

// The rows with no field are passed over first, on a mask.
void CopyFieldMap::RemoveWritten(int index, int count) {
  const int first_row = index / kColumns + 1;
  const int last_row = (index + count - 1) / kColumns + 1;
  if ((rows_ & RowsMask(first_row, last_row)) == 0) return;
  const int end = index + count;  // one past the last cell written
  bool removed = false;
  for (CopyField& field : fields_) {
    if (field.row >= first_row && field.row <= last_row && CellIndex(field.row, field.first_column) < end &&
        CellIndex(field.row, field.last_column) >= index) {
      field = CopyField{};
      removed = true;
    }
  }
  if (removed) NoteRows();
}

void CopyFieldMap::Clear() {
  fields_.clear();
  rows_ = 0;
}

void CopyFieldMap::ScrollUp() {
  for (CopyField& field : fields_) {
    if (field.row == 1) field = CopyField{};
    if (field.row > 1) --field.row;
  }
  NoteRows();
}

const CopyField* CopyFieldMap::At(int row, int column) const {
  if (row < 1 || row > kRows) return nullptr;  // a free slot has row 0
  const auto on = std::find_if(fields_.begin(), fields_.end(), [&](const CopyField& field) {
    return field.row == row && field.first_column <= column && column <= field.last_column;
  });
  return on == fields_.end() ? nullptr : &*on;
}

void CopyFieldMap::NoteRows() {
  rows_ = 0;
  for (const CopyField& field : fields_) {
    if (field.row != 0) rows_ |= RowsMask(field.row, field.row);
  }
}

}  // namespace tallywick
