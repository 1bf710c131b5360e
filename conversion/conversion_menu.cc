// ConversionMenu: the one-key menu of the conversion screen.
#include "screen_common/reverse_text.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"
#include "conversion/conversion_tables.h"

namespace tallywick {

Conversion::Conversion(Console& console) : console_(console) {}

void Conversion::ConversionMenu() {
  for (;;) {
    entry_.conv_entry_mode = EntryMode::kMenuChoice;
    BlankAt(kEntryRow, kEntryRowColumn, kEntryRowBlanks);  // whatever entry was left there
    console_.MoveCursor(kEntryRow, kChoicePromptColumn, 0);
    WriteReverse(console_, kChoicePrompt);
    {
      // The menu's entries are clickable while it waits for a choice only.
      const ActiveZoneGroup choices(console_, kMenuChoiceZones);
      ReadEntryKey();
    }
    // A choice of the legend runs; Enter and Backspace show the prompt again.
    RunMenuChoice(entry_.conv_entry_key);
  }
}

void Conversion::RunMenuChoice(char key) {
  switch (key) {
    case '1': EnterDecimal(); break;
    case '2': EnterHex(); break;
    case '3': EnterBinary(); break;
    case '4': EnterOctal(); break;
    case '5': ToggleComplement(); break;
    default: break;
  }
}

}  // namespace tallywick
