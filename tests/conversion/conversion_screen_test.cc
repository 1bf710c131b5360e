// The conversion page: the template and a page with results against golden
// pages, and the result fields with their blanking widths.
#include <gtest/gtest.h>

#include "tests/conversion/conversion_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/page_golden.h"

namespace tallywick {
namespace {

// Drawn on the conversion page while page 0 is shown, as at a multi-page
// start: the template alone, the result fields empty.
TEST(ConversionScreen, TheTemplateMatchesItsGoldenPage) {
  ScriptedBackend backend;
  Console console(backend);
  Conversion conversion(console);
  console.SetPages(ConversionPage, 0);
  console.SetColours(kNormalColours);
  conversion.DrawConversionScreen();
  EXPECT_TRUE(testing::MatchesGoldenPage(console.PageCells(ConversionPage), TALLYWICK_CONVERSION_GOLDEN_DIR "/template.txt"));
  EXPECT_EQ(console.CurrentAttribute(), kNormalAttribute);
  EXPECT_EQ(console.ReadCharAt(1, 31), 'o');
  EXPECT_EQ(console.PageCells(0), Page{}) << "only the active page is drawn on";
}

// The menu prompt on row 10 and the results of decimal 255 on rows 15 and 17.
TEST_F(ConversionFixture, APageWithResultsMatchesItsGoldenPage) {
  Run("1255\r");
  EXPECT_TRUE(testing::MatchesGoldenPage(console.PageCells(ConversionPage), TALLYWICK_CONVERSION_GOLDEN_DIR "/decimal_255.txt"));
}

TEST_F(ConversionFixture, DrawingAgainClearsThePageFirst) {
  const Page drawn = console.PageCells(ConversionPage);
  Run("11048575\r");
  console.MoveCursor(24, 1);
  console.WriteText("left over");
  conversion.DrawConversionScreen();
  EXPECT_EQ(console.PageCells(ConversionPage), drawn);
}

// --- result fields -----------------------------------------------------------

struct FieldCase {
  std::string text;
  std::string written;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << "\" written as \"" << c.written << '"'; }
std::string FieldCaseName(const ::testing::TestParamInfo<FieldCase>& info) { return testing::TextName(info.param.text); }

class DecimalField : public ConversionFixture, public ::testing::WithParamInterface<FieldCase> {};

// Columns 21 to 35 are blanked; the number is written from column 22.
TEST_P(DecimalField, WrittenFromColumn22) {
  conversion.State().decimal_text = " 1048575";  // the widest text first: nothing of it may stay
  conversion.ShowConversion();
  conversion.State().decimal_text = GetParam().text;
  conversion.ShowConversion();
  EXPECT_EQ(Text(15, 21, 42), " " + Padded(GetParam().written, 21));
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalField, ::testing::Values(
    FieldCase{"0", " 0."}, FieldCase{"15", " 15."}, FieldCase{" 15", "  15."}, FieldCase{" 255", "   255."},
    FieldCase{"65535", " 65,535."}, FieldCase{"1048575", " 1,048,575."},
    FieldCase{" 1048575", "  1,048,575."}, FieldCase{"-1", " -1."},
    FieldCase{"-32768", " -32,768."}, FieldCase{"- 255", "   -255."}, FieldCase{"-", " 0."},
    FieldCase{"-0", "  0."}, FieldCase{"", ""}), FieldCaseName);

class OctalField : public ConversionFixture, public ::testing::WithParamInterface<FieldCase> {};

// Columns 51 to 61 are blanked; the digits, read as a decimal number, are
// written from column 51.
TEST_P(OctalField, WrittenFromColumn51) {
  conversion.State().octal_text = "3777777";
  conversion.ShowConversion();
  conversion.State().octal_text = GetParam().text;
  conversion.ShowConversion();
  EXPECT_EQ(Text(17, 51, 78), Padded(GetParam().written, 28));
}

INSTANTIATE_TEST_SUITE_P(Texts, OctalField, ::testing::Values(
    FieldCase{"17", " 17."}, FieldCase{"177777", " 177,777."},
    FieldCase{"3777777", " 3,777,777."}, FieldCase{"0017", "    17."}, FieldCase{"", ""}), FieldCaseName);

TEST_F(ConversionFixture, BinaryAndHexFieldsShowTheirTextsUnchanged) {
  ConversionState& state = conversion.State();
  state.binary_text = Repeat("1111 ", 5);
  state.hex_text = "FFFFF";
  conversion.ShowConversion();
  EXPECT_EQ(Text(15, 53, 79), Repeat("1111 ", 5) + " \xB3");
  state.binary_text = "1111 1111 ";
  state.hex_text = "ff";
  conversion.ShowConversion();
  EXPECT_EQ(Text(15, 53, 79), Padded("1111 1111 ", 26) + "\xB3");
  EXPECT_EQ(Text(17, 25, 42), Padded(" ff", 18));
  state.hex_text = "000F";
  conversion.ShowConversion();
  EXPECT_EQ(Text(17, 25, 42), Padded(" 000F", 18));
}

TEST_F(ConversionFixture, TheLabelsStayWhenTheFieldsAreRewritten) {
  Run("11048575\r1-32768\r");
  EXPECT_EQ(Text(15, 13, 20), "Decimal:");
  EXPECT_EQ(Text(15, 43, 49), "Binary:");
  EXPECT_EQ(Text(17, 13, 24), "Hexadecimal:");
  EXPECT_EQ(Text(17, 43, 48), "Octal:");
}

// A long octal text and then a shorter one: no digit of the longer stays.
TEST_F(ConversionFixture, ASevenDigitOctalFollowedByAShorterOneLeavesNoTrace) {
  Run("43777777\r417\r");
  EXPECT_EQ(Text(17, 49, 78), "  " + Padded(" 17.", 28));
  EXPECT_EQ(Text(15, 21, 42), Padded("   15.", 22));
  EXPECT_EQ(Text(15, 53, 78), Padded("1111 ", 26));
  EXPECT_EQ(Text(17, 25, 42), Padded(" F", 18));
}

// After a rejected entry the fields still show the number before it.
TEST_F(ConversionFixture, ARejectedEntryLeavesTheFields) {
  Run("1255\r");
  const Page before = console.PageCells(ConversionPage);
  Run("11048576\r");
  EXPECT_EQ(errors, std::vector<ErrorCode>{kConversionOutOfRange});
  const Page& after = console.PageCells(ConversionPage);
  for (int row : {15, 17}) {
    for (int col = 1; col <= kColumns; ++col) {
      ASSERT_EQ(after[CellIndex(row, col)], before[CellIndex(row, col)]) << row << "," << col;
    }
  }
}

}  // namespace
}  // namespace tallywick
