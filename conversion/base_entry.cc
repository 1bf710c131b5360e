#include "conversion/base_entry.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "conversion/conversion_tables.h"

namespace tallywick {
namespace {

constexpr BaseEntry kBaseEntries[] = {
    {EntryMode::kDecimal, EntryPrompt[0], 12, 10, 7, EntryEcho::kNumber, "0123456789", true},
    {EntryMode::kHex, EntryPrompt[1], 12, 6, 5, EntryEcho::kAsTyped, "0123456789ABCDEFabcdef", false},
    {EntryMode::kBinary, EntryPrompt[2], 11, 24, 20, EntryEcho::kGroupedBinary, "01", false},
    {EntryMode::kOctal, EntryPrompt[3], 12, 10, 7, EntryEcho::kNumber, "01234567", false},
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
  if (c == '-') return entry.minus_first && text.empty();
  return entry.digits.find(c) != std::string_view::npos;
}

}  // namespace tallywick
