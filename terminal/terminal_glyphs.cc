#include "terminal/terminal_glyphs.h"

#include <array>

namespace tallywick {

namespace {

// Codes 176 to 223, the box and block characters, as entries of the
// line-drawing set: each box character becomes the single-line piece of the
// same shape (x │, q ─, l ┌, k ┐, m └, j ┘, t ├, u ┤, w ┬, v ┴, n ┼), shades
// are the checkerboard 'a' and solid blocks the block '0'.
constexpr char kBoxPieces[] =
    "aaaxuuukkuxkjjjk"   // 176-191  ░▒▓│┤╡╢╖╕╣║╗╝╜╛┐
    "mvwtqnttmlvwtqnv"   // 192-207  └┴┬├─┼╞╟╚╔╩╦╠═╬╧
    "vwwmmllnnjl00000";  // 208-223  ╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀

struct Substitute {
  std::uint8_t code;
  NarrowGlyph glyph;
};

constexpr NarrowGlyph Line(char c) { return {NarrowGlyph::Kind::kLineDrawing, c}; }
constexpr NarrowGlyph Ascii(char c) { return {NarrowGlyph::Kind::kAscii, c}; }

// The other codes with a stand-in.
constexpr Substitute kSubstitutes[] = {
    {0, Ascii(' ')},     {4, Line('`')},      {7, Line('~')},      {16, Ascii('>')},
    {17, Ascii('<')},    {24, Ascii('^')},    {25, Ascii('v')},    {26, Ascii('>')},
    {27, Ascii('<')},    {30, Ascii('^')},    {31, Ascii('v')},    {156, Line('}')},
    {227, Line('{')},    {240, Ascii('=')},   {241, Line('g')},    {242, Line('z')},
    {243, Line('y')},    {248, Line('f')},    {249, Line('~')},    {250, Line('~')},
    {251, Ascii('V')},   {252, Ascii('n')},   {253, Ascii('2')},   {254, Line('0')},
    {255, Ascii(' ')},
};

// The stand-ins of the line-drawing set's entries, pairs of entry and ASCII.
constexpr char kLineDrawingStandIns[] =
    "l+m+k+j+u+t+v+w+q-x|n+o~s_`+a:f'g#~o,<+>.v-^h#i#0#p-r-y<z>{*|!}f";

}  // namespace

char LineDrawingStandIn(char vt100_name) {
  for (std::size_t i = 0; i + 1 < sizeof kLineDrawingStandIns; i += 2) {
    if (kLineDrawingStandIns[i] == vt100_name) return kLineDrawingStandIns[i + 1];
  }
  return '?';
}

NarrowGlyph NarrowGlyphFor(std::uint8_t code) {
  if (code >= 176 && code <= 223) return Line(kBoxPieces[code - 176]);
  for (const Substitute& s : kSubstitutes) {
    if (s.code == code) return s.glyph;
  }
  if (code >= 32 && code < 127) return Ascii(static_cast<char>(code));
  return {NarrowGlyph::Kind::kNone, 0};
}

}  // namespace tallywick
