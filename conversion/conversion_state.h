// The data of the conversion screen: the number in its four texts, and the
// digit entry that is reading the next one.
#pragma once

#include <string>

#include "numtext/numtext.h"

namespace tallywick {

// The four texts as they stood when the two's complement was shown.
struct SavedTexts {
  std::string hex_text;      // HexText
  std::string binary_text;   // BinaryText
  std::string decimal_text;  // DecimalText
  std::string octal_text;    // OctalText
};

// ConversionState: one number, held as the text typed or computed in each base.
struct ConversionState {
  std::string decimal_text = "0";   // typed, " 255" computed, or "-15" for a complement
  std::string hex_text = "0";       // typed (case and leading zeros kept) or upper case
  std::string binary_text = "0000"; // groups of four digits, each followed by a blank
  std::string octal_text = "0";     // typed (leading zeros kept) or computed
  Double work_value;                // working number of the conversions
  bool complement_shown = false;    // the texts show the complement of saved_texts
  SavedTexts saved_texts;           // the texts before the complement was shown
};

// ConvEntryMode: what the key reader accepts.
enum class EntryMode {
  kDecimal = 1,
  kHex = 2,
  kBinary = 3,
  kOctal = 4,
  kMenuChoice = 5,
};

// The entry that ReadEntryKey edits.
struct ConvEntryState {
  EntryMode conv_entry_mode = EntryMode::kMenuChoice;  // what the key reader accepts
  std::string conv_entry_text;                         // the characters accepted so far
  char conv_entry_key = 0;                             // the last one-character key read
  bool conv_entry_open = false;                        // the entry goes on; Enter ends it
  std::string grouped_binary;                          // the binary text, a blank after every 4th digit
};

}  // namespace tallywick
