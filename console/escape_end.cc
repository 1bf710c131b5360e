/*
 * Blanks the title page, then unwinds by throwing ProgramEnd.
 */
#include "console/escape_end.h"

#include "console/display_pages.h"

namespace tallywick {

void EndFromEscape(Console& console) {
  console.SetPages(TitlePage, TitlePage);
  // Clears the active page, so SetPages comes first.
  console.ClearPage();
  console.EndProgram();
}

}  // namespace tallywick
