/*
 * Holds the entry rules of the four bases as a constant table and applies a row to typed text.
 * EntryTakes judges one character while the text grows, EntryRangeError the finished text; neither
 * checks the row's length limit.
 */
#include "conversion/base_entry.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "conversion/conversion_tables.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

constexpr BaseEntry kBaseEntries[] = {
    // -32,768 to 1,048,575
    {EntryMode::kDecimal, EntryPrompt[0], 12, 10, 7, EntryEcho::kNumber, "0123456789", true,
     true, -32768, 1048575, 1},
    // five digits are at most FFFFF: no range to check
    {EntryMode::kHex, EntryPrompt[1], 12, 6, 5, EntryEcho::kAsTyped, "0123456789ABCDEFabcdef", false,
     false, 0, 0, 1},
    // whole groups of four digits
    {EntryMode::kBinary, EntryPrompt[2], 11, 24, 20, EntryEcho::kGroupedBinary, "01", false,
     false, 0, 0, 4},
    // 0 to 3,777,777: only seven digits beginning with 4 to 7 are above
    {EntryMode::kOctal, EntryPrompt[3], 12, 10, 7, EntryEcho::kNumber, "01234567", false,
     true, 0, 3777777, 1},
};

}  // namespace

std::span<const BaseEntry> BaseEntries() { return kBaseEntries; }

const BaseEntry& BaseEntryFor(EntryMode mode) {
  const auto* row = std::find_if(std::begin(kBaseEntries), std::end(kBaseEntries),
                                 [mode](const BaseEntry& entry) { return entry.mode == mode; });
  if (row == std::end(kBaseEntries)) throw std::invalid_argument("the menu choice has no entry row");
  return *row;
}

bool EntryTakes(const BaseEntry& entry, std::string_view text, char c) {
  // With minus_first, "-" is taken before "5" but refused after it.
  if (c == '-') return entry.minus_first && text.empty();
  return entry.digits.find(c) != std::string_view::npos;
}

// "-" alone reads as 0.
ErrorCode EntryRangeError(const BaseEntry& entry, std::string_view digits) {
  // Seven binary digits leave 7 % 4 = 3 and are refused; empty text leaves 0 and passes. A group
  // of 1 never fails.
  if (digits.size() % entry.group != 0) return kTooFewBinaryDigits;
  if (entry.ranged) {
    const Double value = ReadNumber(digits);
    // Both bounds are inclusive: 1048575 passes, 1048576 does not. Octal "4000000" is compared as
    // four million with 3777777, without conversion from base 8.
    if (value < Double::FromInteger(entry.lowest) || value > Double::FromInteger(entry.highest)) {
      return kConversionOutOfRange;
    }
  }
  return 0;
}

}  // namespace tallywick
