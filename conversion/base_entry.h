// The entries of the four bases, one row each: the prompt and where it
// stands, which characters the entry takes, how long its text may grow and
// how it is echoed.  Anything that reads a number in one of the bases the
// way the conversion screen does uses these rows.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "conversion/conversion_state.h"

namespace tallywick {

// How an entry's text shows on the entry row while it is typed.
enum class EntryEcho {
  kNumber,         // laid out as a number ("0017" as "    17."); "-" alone as it is
  kAsTyped,        // the characters as typed, letters in their case
  kGroupedBinary,  // a blank after every fourth digit, from kBinaryEchoColumn
};

struct BaseEntry {
  EntryMode mode;
  std::string_view prompt;  // from EntryPrompt
  int column;               // where the prompt starts on the entry row
  int blanks;               // written after the prompt, over what stood there
  std::size_t limit;        // the longest text, a leading "-" included
  EntryEcho echo;
  std::string_view digits;  // the characters the entry takes
  bool minus_first;         // "-" is taken as the first character
};

// The rows for kDecimal, kHex, kBinary and kOctal.
std::span<const BaseEntry> BaseEntries();

// The row of a base's entry; `mode` is not kMenuChoice.
const BaseEntry& BaseEntryFor(EntryMode mode);

// Whether the entry takes `c` after `text`.
bool EntryTakes(const BaseEntry& entry, std::string_view text, char c);

}  // namespace tallywick
