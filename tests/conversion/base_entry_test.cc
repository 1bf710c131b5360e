// The entry rows of the four bases as a reader outside the screen sees them:
// which characters each takes, and that every base has exactly one row.
#include "conversion/base_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tallywick {
namespace {

// Looks up the entry row of a base with BaseEntryFor and passes it to the two checks that use it.
// EntryTakes judges one more character against the text already held, and EntryRangeError judges
// the finished digits. Both run over tables, and a failure prints the mode and text so that its
// table row can be found. The last test covers the lookup itself.
struct TakesCase {
  EntryMode mode;
  const char* text;  // what the entry holds already
  char c;
  bool takes;
};

// The minus sign is taken only in decimal and only as the first character. NUL must be refused
// too; a search with strchr would accept it, because it matches the terminator.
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

struct RangeCase {
  EntryMode mode;
  const char* digits;
  ErrorCode error;  // 0: in range
};

// The upper limit is 1048575 in decimal, which is 3777777 in octal and FFFFF in hexadecimal.
// Leading zeros do no harm, and a lone minus sign passes. In binary the number of digits matters:
// 4 and 20 pass, 3 and 5 do not.
const RangeCase kRangeCases[] = {
    {EntryMode::kDecimal, "-32768", 0},      {EntryMode::kDecimal, "-32769", kConversionOutOfRange},
    {EntryMode::kDecimal, "1048575", 0},     {EntryMode::kDecimal, "1048576", kConversionOutOfRange},
    {EntryMode::kDecimal, "-", 0},           {EntryMode::kDecimal, "0000000", 0},
    {EntryMode::kOctal, "3777777", 0},       {EntryMode::kOctal, "4000000", kConversionOutOfRange},
    {EntryMode::kOctal, "0777777", 0},       {EntryMode::kHex, "FFFFF", 0},
    {EntryMode::kBinary, "1010", 0},         {EntryMode::kBinary, "10101010101010101010", 0},
    {EntryMode::kBinary, "101", kTooFewBinaryDigits},
    {EntryMode::kBinary, "10101", kTooFewBinaryDigits},
};

TEST(BaseEntries, AFinishedEntryKeepsTheRangeOfItsBase) {
  for (const RangeCase& c : kRangeCases) {
    EXPECT_EQ(EntryRangeError(BaseEntryFor(c.mode), c.digits), c.error)
        << static_cast<int>(c.mode) << " " << c.digits;
  }
}

TEST(BaseEntries, OneRowPerBaseAndNoneForTheMenu) {
  for (EntryMode mode : {EntryMode::kDecimal, EntryMode::kHex, EntryMode::kBinary, EntryMode::kOctal}) {
    // Kept in a variable so that begin and end belong to the same object.
    const auto rows = BaseEntries();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [mode](const BaseEntry& e) { return e.mode == mode; }), 1);
    EXPECT_EQ(BaseEntryFor(mode).mode, mode);
  }
  // The menu is an EntryMode but not a base, so the lookup throws instead of returning some
  // default row.
  EXPECT_THROW(BaseEntryFor(EntryMode::kMenuChoice), std::invalid_argument);
}

}  // namespace
}  // namespace tallywick
