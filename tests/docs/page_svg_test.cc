// The SVG writer and the key scripts of page_svg.
#include "tools/page_svg/page_svg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tallywick {
namespace {

// Builds small pages in memory, turns them into SVG text with PageSvg and searches that text for
// exact fragments. Every case starts from a value-initialised page and changes only the cells it
// is about, so the element counts have a known base. The searches match literally, so attribute
// order, spacing and line breaks in the output matter as much as the numbers. Two parameterised
// suites run one body over tables of character codes and of colour attributes, and each table row
// supplies the text to expect.
Page BlankPage() { return Page{}; }

// Counts overlapping matches too, since each search resumes one character after the last hit. A
// piece such as "<rect" leaves the tag open, so it counts the element whatever attributes follow.
std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

TEST(PageSvgTest, ABlankPageIsOneBlackRectangleOfEightyByTwentyFiveCells) {
  const std::string svg = PageSvg(BlankPage(), "");
  // A cell is 10 wide and 20 high: 80 columns give 800 and 25 rows give 500.
  EXPECT_NE(svg.find("width=\"800\" height=\"500\" viewBox=\"0 0 800 500\""), std::string::npos);
  EXPECT_EQ(Count(svg, "<rect"), 1u);
  EXPECT_NE(svg.find("<rect width=\"800\" height=\"500\" fill=\"#000000\"/>"), std::string::npos);
  EXPECT_EQ(Count(svg, "<text"), 0u);
  EXPECT_EQ(Count(svg, "<title>"), 0u);
}

TEST(PageSvgTest, EachGlyphStandsAtTheLeftEdgeOfItsCellOnTheBaseline) {
  Page page = BlankPage();
  page[CellIndex(1, 1)].code = 'A';
  page[CellIndex(3, 5)].code = 'B';
  // The last cell of the page: x is (80 - 1) * 10 = 790, and y is (25 - 1) * 20 + 16 = 496, the
  // baseline lying 16 below the cell's top.
  page[CellIndex(25, 80)].code = 'C';
  const std::string svg = PageSvg(page, "");
  EXPECT_NE(svg.find("<text x=\"0\" y=\"16\">A</text>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"40\" y=\"56\">B</text>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"790\" y=\"496\">C</text>"), std::string::npos);
}

// The icon's form: the cells keep their page coordinates, the view box
// frames the region, and nothing outside it is drawn.
TEST(PageSvgTest, ARegionShowsOnlyItsOwnCellsInAViewOfItsSize) {
  Page page = BlankPage();
  page[CellIndex(1, 1)].code = 'A';
  page[CellIndex(3, 5)].code = 'B';
  page[CellIndex(4, 8)].code = 'C';
  // One column past the region, which covers columns 5 to 8 of rows 3 and 4; C sits in its last
  // cell, so both sides of the right edge are tested.
  page[CellIndex(4, 9)].code = 'D';
  // The region is given as first row, first column, rows, columns: 2 rows of 20 and 4 columns of
  // 10 make the 40 by 40 view.
  const std::string svg = PageSvg(page, PageRegion{3, 5, 2, 4}, "");
  EXPECT_NE(svg.find("width=\"40\" height=\"40\" viewBox=\"40 40 40 40\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"40\" width=\"40\" height=\"40\" fill=\"#000000\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"40\" y=\"56\">B</text>"), std::string::npos);
  EXPECT_NE(svg.find("<text x=\"70\" y=\"76\">C</text>"), std::string::npos);
  EXPECT_EQ(Count(svg, "<text"), 2u) << svg;
}

struct GlyphCase {
  std::uint8_t code;
  std::string shown;  // "" for a cell that shows no glyph
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The cast matters:
// a std::uint8_t would be streamed as a raw character.
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << "code " << static_cast<int>(c.code); }
// Test names must be unique within the suite, so no code may appear twice in the table.
std::string GlyphCaseName(const ::testing::TestParamInfo<GlyphCase>& info) {
  return "Code" + std::to_string(info.param.code);  // Code196
}

class PageSvgGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(PageSvgGlyphTest, ShowsTheCodePage437CharacterAsUnicode) {
  Page page = BlankPage();
  page[CellIndex(2, 2)].code = GetParam().code;
  const std::string svg = PageSvg(page, "");
  if (GetParam().shown.empty()) {
    EXPECT_EQ(Count(svg, "<text"), 0u);
  } else {
    // The ">" before and "</text>" after pin the element's whole content, so an unescaped "&" or
    // an extra character fails.
    EXPECT_NE(svg.find(">" + GetParam().shown + "</text>"), std::string::npos) << svg;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, PageSvgGlyphTest,
                         ::testing::Values(GlyphCase{196, "\u2500"}, GlyphCase{201, "\u2554"},
                                           GlyphCase{17, "\u25C4"}, GlyphCase{24, "\u2191"},
                                           GlyphCase{251, "\u221A"}, GlyphCase{252, "\u207F"},
                                           GlyphCase{253, "\u00B2"}, GlyphCase{241, "\u00B1"},
                                           GlyphCase{'&', "&amp;"}, GlyphCase{'<', "&lt;"},
                                           GlyphCase{'>', "&gt;"}, GlyphCase{' ', ""}, GlyphCase{0, ""},
                                           GlyphCase{255, ""}),
                         GlyphCaseName);

struct ColourCase {
  std::uint8_t attribute;
  std::string foreground;
  std::string background;  // "" for black: no rectangle of its own
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << "attribute " << std::hex << std::showbase << static_cast<int>(c.attribute);
}
std::string ColourCaseName(const ::testing::TestParamInfo<ColourCase>& info) {
  char name[16];
  // The longest name, such as Attribute0x07, takes 13 characters and the terminating null, which
  // fits the 16 bytes.
  std::snprintf(name, sizeof name, "Attribute0x%02X", static_cast<unsigned>(info.param.attribute));  // Attribute0x07
  return name;
}

class PageSvgColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PageSvgColourTest, DrawsTheCellInItsVgaColours) {
  Page page = BlankPage();
  // Three neighbouring cells with the same attribute, so that a background can be merged into one
  // run; column 10 starts at x = 90 and row 4 at y = 60.
  for (int column = 10; column <= 12; ++column) page[CellIndex(4, column)] = Cell{'x', GetParam().attribute};
  const std::string svg = PageSvg(page, "");
  // The group's fill must be directly followed by the run's first glyph, which ties the colour to
  // that text and not merely to the document.
  EXPECT_NE(svg.find("<g fill=\"" + GetParam().foreground + "\">\n<text x=\"90\" y=\"76\">x</text>"),
            std::string::npos)
      << svg;
  if (GetParam().background.empty()) {
    EXPECT_EQ(Count(svg, "<rect"), 1u);
  } else {
    // The three cells are one run: one rectangle.
    EXPECT_NE(svg.find("<rect x=\"90\" y=\"60\" width=\"30\" height=\"20\" fill=\"" + GetParam().background + "\"/>"),
              std::string::npos)
        << svg;
    // The page's own black rectangle and the run's; one per cell would make 4.
    EXPECT_EQ(Count(svg, "<rect"), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(Attributes, PageSvgColourTest,
                         ::testing::Values(ColourCase{kNormalAttribute, "#AAAAAA", ""},
                                           ColourCase{kReverseAttribute, "#000000", "#AAAAAA"},
                                           ColourCase{kBrightAttribute, "#FFFFFF", ""},
                                           ColourCase{MakeAttribute({1, 4}), "#0000AA", "#AA0000"},
                                           ColourCase{MakeAttribute({14, 6}), "#FFFF55", "#AA5500"},
                                           // the blink bit changes nothing
                                           ColourCase{MakeAttribute({7 + 16, 0}), "#AAAAAA", ""}),
                         ColourCaseName);

TEST(PageSvgTest, TheTitleIsEscapedText) {
  const std::string svg = PageSvg(BlankPage(), "M1 & M2 <\u00B1>");
  EXPECT_NE(svg.find("<title>M1 &amp; M2 &lt;\u00B1&gt;</title>"), std::string::npos) << svg;
}

}  // namespace
}  // namespace tallywick
