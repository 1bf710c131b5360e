// Copy fields: values a user can copy out of a page.
//
// A copy field is a run of cells on one row that stands for a value's text,
// the plain form other programs read (screen_common/plain_text.h), which may
// hold more than the cells show (a memory shown with 7 digits copies all 16).
// The screen that writes a value marks its field right after writing it:
//   console.MarkCopyField(row, first_column, last_column, [value] { return PlainNumber(value); });
// on the active page, every cell of the run, blanks included.  The text is
// made only when it is asked for, from what the function captured when the
// value was written: marking costs a screen nothing at each key.  Like a zone
// a field goes when any of its cells is written over, so it copies exactly
// the value it shows.  Besides its fields each page has one screen copy text
// (Console::SetScreenCopyText): what copying the whole screen gives, gone with
// the page when it is cleared.
//
// The console knows no screen and no clipboard: a back-end asks it, in page
// coordinates of the visible page as it was last shown, with
// Console::CopyTextAt (a press on a field) and Console::ScreenCopyText (a
// copy key), and puts the text where its machine keeps copied text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tallywick {

// Makes a copied text when asked.  It captures values, never a screen: the
// console is copied with its fields (the shell runs each line on a copy).
using CopyText = std::function<std::string()>;

struct CopyField {
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  CopyText text;
};

// The copy fields of one page: a handful, so a plain list of slots.
class CopyFieldMap {
 public:
  // Columns first..last of `row`, all within the page; a field it overlaps
  // goes.
  void Mark(CopyField field);
  // The `count` cells from `index` (CellIndex) on were written to, perhaps
  // over the end of a row.  Every write to the page comes here: a page
  // without fields returns at once.
  void CellsWritten(int index, int count) {
    if (rows_ != 0) RemoveWritten(index, count);
  }
  void Clear();
  // Every field moves up a row; those on row 1 go.
  void ScrollUp();

  // The field on a cell of the page, or nullptr.
  const CopyField* At(int row, int column) const;

 private:
  void RemoveWritten(int index, int count);
  void NoteRows();

  std::vector<CopyField> fields_;  // a free slot has row 0
  std::uint32_t rows_ = 0;         // bit r: a field stands on row r
};

}  // namespace tallywick
