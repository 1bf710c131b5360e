// The entry rows of the four bases as a reader outside the screen sees them:
// which characters each takes, and that every base has exactly one row.
#include "conversion/base_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tallywick {
namespace {

struct TakesCase {
  EntryMode mode;
  const char* text;  // what the entry holds already
  char c;
  bool takes;
};

const TakesCase kTakesCases[] = {
    {EntryMode::kDecimal, "", '-', true},     {EntryMode::kDecimal, "1", '-', false},
    {EntryMode::kDecimal, "-", '-', false},   {EntryMode::kDecimal, "", '9', true},
    {EntryMode::kDecimal, "", 'a', false},    {EntryMode::kDecimal, "", '+', false},
    {EntryMode::kHex, "", 'f', true},         {EntryMode::kHex, "", 'F', true},
    {EntryMode::kHex, "", 'g', false},        {EntryMode::kHex, "", '-', false},
    {EntryMode::kBinary, "", '1', true},      {EntryMode::kBinary, "", '2', false},
    {EntryMode::kOctal, "", '7', true},       {EntryMode::kOctal, "", '8', false},
    {EntryMode::kOctal, "", '-', false},      {EntryMode::kDecimal, "", '\0', false},
};

TEST(BaseEntries, EachTakesTheCharactersOfItsBase) {
  for (const TakesCase& c : kTakesCases) {
    EXPECT_EQ(EntryTakes(BaseEntryFor(c.mode), c.text, c.c), c.takes)
        << static_cast<int>(c.mode) << " \"" << c.text << "\" + '" << c.c << "'";
  }
}

TEST(BaseEntries, OneRowPerBaseAndNoneForTheMenu) {
  for (EntryMode mode : {EntryMode::kDecimal, EntryMode::kHex, EntryMode::kBinary, EntryMode::kOctal}) {
    const auto rows = BaseEntries();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [mode](const BaseEntry& e) { return e.mode == mode; }), 1);
    EXPECT_EQ(BaseEntryFor(mode).mode, mode);
  }
  EXPECT_THROW(BaseEntryFor(EntryMode::kMenuChoice), std::invalid_argument);
}

}  // namespace
}  // namespace tallywick
