// The entries of the four bases, one row each: the prompt and where it
// stands, which characters the entry takes, how long its text may grow, how
// it is echoed and the range rule of the finished entry.  Anything that reads a number in one of the bases the
// way the conversion screen does uses these rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "conversion/conversion_state.h"
#include "errors/raised_error.h"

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
  // The range rule: with `ranged`, the text read as a decimal number lies
  // from `lowest` to `highest` (the decimal value; the octal digits as they
  // stand); the number of digits is a multiple of `group`.
  bool ranged;
  std::int32_t lowest;
  std::int32_t highest;
  std::size_t group;
};

// The rows for kDecimal, kHex, kBinary and kOctal.
std::span<const BaseEntry> BaseEntries();

// The row of a base's entry; `mode` is not kMenuChoice.
const BaseEntry& BaseEntryFor(EntryMode mode);

// Whether the entry takes `c` after `text`.
bool EntryTakes(const BaseEntry& entry, std::string_view text, char c);

// The error a finished entry of `digits` (binary ones without their blanks)
// raises on the conversion screen, or 0 when it keeps the range rule.
ErrorCode EntryRangeError(const BaseEntry& entry, std::string_view digits);

}  // namespace tallywick
