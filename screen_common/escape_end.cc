/*
 * Switches pages before clearing, so that the clear falls on the title's page.
 */
#include "screen_common/escape_end.h"

#include "screen_common/display_pages.h"

namespace tallywick {

void EndFromEscape(Console& console) {
  console.SetPages(TitlePage, TitlePage);
  console.ClearPage();
  console.EndProgram();
}

}  // namespace tallywick
