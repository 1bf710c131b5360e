// Copy fields: values a user can copy out of a page.
//
// A copy field is a run of cells on one row that stands for a value's text,
// the plain form other programs read (screen_common/plain_text.h), which may
// hold more than the cells show (a memory shown with 7 digits copies all 16).
// The screen that writes a value marks its field right after writing it:
//   console.MarkCopyField(row, first_column, last_column, text);
// on the active page, every cell of the run, blanks included.  Like a zone
// it goes when any of its cells is written over, so a field copies exactly
// the value it shows.  Besides its fields each page has one screen copy text
// (Console::SetScreenCopyText): what copying the whole screen gives, gone with
// the page when it is cleared.
//
// The console knows no screen and no clipboard: a back-end asks it, in page
// coordinates of the visible page as it was last shown, with
// Console::CopyTextAt (a press on a field) and Console::ScreenCopyText (a
// copy key), and puts the text where its machine keeps copied text.
#pragma once

#include <string>

#include "console/cell_runs.h"

namespace tallywick {

struct CopyField {
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  std::string text;
};

// The copy fields of one page.
using CopyFieldMap = CellRuns<CopyField>;

}  // namespace tallywick
