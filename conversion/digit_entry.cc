// EnterDecimal, EnterHex, EnterBinary and EnterOctal: an entry on the entry
// row with its prompt, its echo and its length limit, as its base's row
// gives them, ending in the conversion.  An entry whose text becomes empty
// is abandoned: back to the menu.
#include "conversion/base_entry.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"

namespace tallywick {
namespace {

// A character over the limit was appended; it is dropped before it shows.
bool CutToLimit(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return false;
  text.resize(limit);
  return true;
}

}  // namespace

void Conversion::EnterDecimal() { RunEntry(BaseEntryFor(EntryMode::kDecimal)); }
void Conversion::EnterHex() { RunEntry(BaseEntryFor(EntryMode::kHex)); }
void Conversion::EnterBinary() { RunEntry(BaseEntryFor(EntryMode::kBinary)); }
void Conversion::EnterOctal() { RunEntry(BaseEntryFor(EntryMode::kOctal)); }

// Opening an entry empties its base's text and cancels the complement, even
// when the entry is then abandoned.  Over the limit, GroupedBinary stays
// empty on that pass; the next pass, the one that sees Enter at the latest,
// rebuilds it.
void Conversion::RunEntry(const BaseEntry& base) {
  OpenEntry(base);
  while (entry_.conv_entry_open) {
    if (base.echo == EntryEcho::kGroupedBinary) entry_.grouped_binary.clear();
    ReadEntryKey();
    if (entry_.conv_entry_text.empty()) return;
    if (CutToLimit(entry_.conv_entry_text, base.limit)) continue;
    Echo(base.echo);
  }
  FinishEntry(base.mode);
}

void Conversion::OpenEntry(const BaseEntry& base) {
  BaseText(base.mode).clear();
  entry_.conv_entry_text.clear();
  entry_.conv_entry_mode = base.mode;
  entry_.conv_entry_open = true;
  state_.complement_shown = false;
  console_.MoveCursor(kEntryRow, base.column, 0);
  console_.WriteText(base.prompt);
  console_.WriteSpaces(base.blanks);
}

void Conversion::Echo(EntryEcho echo) {
  switch (echo) {
    case EntryEcho::kNumber:
      if (entry_.conv_entry_text == "-") {
        WriteAt(kEntryRow, kEchoColumn, "-");
      } else {
        WriteNumberAt(kEntryRow, kEchoColumn, entry_.conv_entry_text);  // octal digits read as a decimal number
      }
      break;
    case EntryEcho::kAsTyped: WriteAt(kEntryRow, kEchoColumn, entry_.conv_entry_text); break;
    case EntryEcho::kGroupedBinary: EchoGroupedBinary(); break;
  }
}

// "101010" shows as "1010 10" from column 54, over the prompt's last character.
void Conversion::EchoGroupedBinary() {
  for (std::size_t i = 0; i < entry_.conv_entry_text.size(); ++i) {
    entry_.grouped_binary += entry_.conv_entry_text[i];
    if (i % 4 == 3) entry_.grouped_binary += ' ';
  }
  BlankAt(kEntryRow, kBinaryEchoColumn, kBinaryEchoBlanks);
  WriteAt(kEntryRow, kBinaryEchoColumn, entry_.grouped_binary);
}

void Conversion::FinishEntry(EntryMode mode) {
  switch (mode) {
    case EntryMode::kDecimal: ConvertFromDecimal(entry_.conv_entry_text); break;
    case EntryMode::kHex: ConvertFromHex(entry_.conv_entry_text); break;
    case EntryMode::kBinary: ConvertFromBinary(entry_.grouped_binary); break;
    case EntryMode::kOctal: ConvertFromOctal(entry_.conv_entry_text); break;
    case EntryMode::kMenuChoice: break;
  }
}

std::string& Conversion::BaseText(EntryMode mode) {
  switch (mode) {
    case EntryMode::kHex: return state_.hex_text;
    case EntryMode::kBinary: return state_.binary_text;
    case EntryMode::kOctal: return state_.octal_text;
    default: return state_.decimal_text;
  }
}

}  // namespace tallywick
