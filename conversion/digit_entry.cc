// EnterDecimal, EnterHex, EnterBinary and EnterOctal: an entry on row 10
// with its prompt, its echo and its length limit, ending in the conversion.
// An entry whose text becomes empty is abandoned: back to the menu.
#include "conversion/conversion.h"
#include "conversion/conversion_tables.h"

namespace tallywick {
namespace {

constexpr std::size_t kDecimalLimit = 7;  // the "-" included
constexpr std::size_t kHexLimit = 5;
constexpr std::size_t kBinaryLimit = 20;
constexpr std::size_t kOctalLimit = 7;

// A character over the limit was appended; it is dropped before it shows.
bool CutToLimit(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return false;
  text.resize(limit);
  return true;
}

}  // namespace

// Opening an entry empties its base's text (the caller does) and cancels the
// complement, even when the entry is then abandoned.
void Conversion::OpenEntry(EntryMode mode, int prompt, int column, int blanks) {
  entry_.text.clear();
  entry_.mode = mode;
  entry_.open = true;
  state_.complement_shown = false;
  console_.MoveCursor(10, column, 0);
  console_.WriteText(EntryPrompt[prompt]);
  console_.WriteSpaces(blanks);
}

void Conversion::EchoNumber(std::string_view text) { WriteNumberAt(10, 56, text); }

void Conversion::EnterDecimal() {
  state_.decimal_text.clear();
  OpenEntry(EntryMode::kDecimal, 0, 12, 10);
  while (entry_.open) {
    ReadEntryKey();
    if (entry_.text.empty()) return;
    if (CutToLimit(entry_.text, kDecimalLimit)) continue;
    if (entry_.text == "-") {
      WriteAt(10, 56, "-");
    } else {
      EchoNumber(entry_.text);
    }
  }
  ConvertFromDecimal(entry_.text);
}

void Conversion::EnterHex() {
  state_.hex_text.clear();
  OpenEntry(EntryMode::kHex, 1, 12, 6);
  while (entry_.open) {
    ReadEntryKey();
    if (entry_.text.empty()) return;
    if (CutToLimit(entry_.text, kHexLimit)) continue;
    WriteAt(10, 56, entry_.text);  // as typed, letters in their case
  }
  ConvertFromHex(entry_.text);
}

void Conversion::EnterOctal() {
  state_.octal_text.clear();
  OpenEntry(EntryMode::kOctal, 3, 12, 10);
  while (entry_.open) {
    ReadEntryKey();
    if (entry_.text.empty()) return;
    if (CutToLimit(entry_.text, kOctalLimit)) continue;
    EchoNumber(entry_.text);  // the octal digits read as a decimal number
  }
  ConvertFromOctal(entry_.text);
}

void Conversion::EnterBinary() {
  state_.binary_text.clear();
  OpenEntry(EntryMode::kBinary, 2, 11, 24);
  while (entry_.open) {
    entry_.grouped_binary.clear();
    ReadEntryKey();
    if (entry_.text.empty()) return;
    // Over the limit, GroupedBinary stays empty on this pass; the next pass,
    // the one that sees Enter at the latest, rebuilds it.
    if (CutToLimit(entry_.text, kBinaryLimit)) continue;
    EchoGroupedBinary();
  }
  ConvertFromBinary(entry_.grouped_binary);
}

// "101010" shows as "1010 10" from column 54, over the prompt's last character.
void Conversion::EchoGroupedBinary() {
  for (std::size_t i = 0; i < entry_.text.size(); ++i) {
    entry_.grouped_binary += entry_.text[i];
    if (i % 4 == 3) entry_.grouped_binary += ' ';
  }
  BlankAt(10, 54, 24);
  WriteAt(10, 54, entry_.grouped_binary);
}

}  // namespace tallywick
