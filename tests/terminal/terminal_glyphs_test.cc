#include "terminal/terminal_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace tallywick {
namespace {

TEST(Cp437ToUnicodeTest, CharactersTheScreensDraw) {
  const struct {
    int code;
    char32_t unicode;
  } cases[] = {
      {16, U'►'}, {17, U'◄'}, {24, U'↑'}, {26, U'→'}, {27, U'←'},  {179, U'│'}, {180, U'┤'},
      {186, U'║'}, {187, U'╗'}, {188, U'╝'}, {191, U'┐'}, {192, U'└'}, {193, U'┴'}, {194, U'┬'},
      {195, U'├'}, {196, U'─'}, {197, U'┼'}, {200, U'╚'}, {201, U'╔'}, {205, U'═'}, {217, U'┘'},
      {218, U'┌'}, {241, U'±'}, {251, U'√'}, {252, U'ⁿ'}, {253, U'²'}, {65, U'A'}, {32, U' '},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.unicode) << "code " << c.code;
  }
}

// No code may reach the terminal as a control character, and no two codes may
// look alike.
TEST(Cp437ToUnicodeTest, EveryCodeIsADistinctPrintableCharacter) {
  // The sweep starts at 1 because code 0 gives a space, as code 32 does, and would fail the test
  // for distinct characters.
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t unicode = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_GE(unicode, U' ') << "code " << code;
    // 0x7F is DEL and 0x80 to 0x9F are the C1 controls; the check before this one rules out those
    // below the space.
    EXPECT_FALSE(unicode >= 0x7F && unicode < 0xA0) << "code " << code;
    EXPECT_TRUE(seen.insert(unicode).second) << "code " << code;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

// The letters are those of the VT100 line-drawing set. Single, double and mixed forms share one:
// 218, 201 and 213 are all upper left corners, so all give 'l'.
TEST(NarrowGlyphForTest, BoxesBecomeSingleLinePiecesOfTheSameShape) {
  const struct {
    int code;
    char piece;
  } cases[] = {
      {179, 'x'}, {186, 'x'}, {196, 'q'}, {205, 'q'}, {218, 'l'}, {201, 'l'}, {191, 'k'},
      {187, 'k'}, {192, 'm'}, {200, 'm'}, {217, 'j'}, {188, 'j'}, {195, 't'}, {204, 't'},
      {180, 'u'}, {185, 'u'}, {194, 'w'}, {203, 'w'}, {193, 'v'}, {202, 'v'}, {197, 'n'},
      {206, 'n'}, {213, 'l'}, {184, 'k'}, {241, 'g'},
  };
  for (const auto& c : cases) {
    const NarrowGlyph glyph = NarrowGlyphFor(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(glyph.kind, NarrowGlyph::Kind::kLineDrawing) << "code " << c.code;
    EXPECT_EQ(glyph.value, c.piece) << "code " << c.code;
  }
  // Takes in the mixed single and double pieces that the table leaves out; only their kind is
  // checked.
  for (int code = 179; code <= 218; ++code) {
    EXPECT_EQ(NarrowGlyphFor(static_cast<std::uint8_t>(code)).kind, NarrowGlyph::Kind::kLineDrawing)
        << "code " << code;
  }
}

TEST(NarrowGlyphForTest, ArrowsAndSymbolsBecomeAscii) {
  const struct {
    int code;
    char ascii;
  } cases[] = {
      {16, '>'}, {17, '<'}, {24, '^'}, {26, '>'}, {27, '<'}, {251, 'V'}, {252, 'n'}, {253, '2'},
      {'A', 'A'}, {'~', '~'}, {' ', ' '}, {0, ' '},
  };
  for (const auto& c : cases) {
    const NarrowGlyph glyph = NarrowGlyphFor(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(glyph.kind, NarrowGlyph::Kind::kAscii) << "code " << c.code;
    EXPECT_EQ(glyph.value, c.ascii) << "code " << c.code;
  }
  EXPECT_EQ(NarrowGlyphFor(130).kind, NarrowGlyph::Kind::kNone);  // é: the locale may have it
}

}  // namespace
}  // namespace tallywick
