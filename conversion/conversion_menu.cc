// ConversionMenu: the one-key menu of the conversion screen.
#include "conversion/conversion.h"
#include "conversion/conversion_tables.h"

namespace tallywick {

Conversion::Conversion(Console& console) : console_(console) {}

void Conversion::ConversionMenu() {
  for (;;) {
    entry_.mode = EntryMode::kMenuChoice;
    BlankAt(10, 11, 67);  // whatever entry was left on row 10
    console_.MoveCursor(10, 32, 0);
    console_.SetColours(0, 7);
    console_.WriteText(" Enter Choice ");
    console_.SetColours(7, 0);
    {
      // The menu's entries are clickable while it waits for a choice only.
      const ActiveZoneGroup choices(console_, kMenuChoiceZones);
      ReadEntryKey();
    }
    // "1" to "5" choose; Enter and Backspace show the prompt again.
    RunMenuChoice(entry_.key);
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
