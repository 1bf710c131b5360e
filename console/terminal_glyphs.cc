#include "console/terminal_glyphs.h"

#include <array>

namespace tallywick {

namespace {

// Codes 0 to 31: the glyphs the PC shows for the control codes (0 is blank).
constexpr std::array<char16_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0-7
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 8-15
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 16-23
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 24-31
};

// Codes 128 to 255.
constexpr std::array<char16_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128-135
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136-143
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144-151
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152-159
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160-167
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168-175
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176-183
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184-191
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192-199
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200-207
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208-215
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216-223
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224-231
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232-239
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240-247
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248-255
};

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

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < 32) return kLowGlyphs[code];
  if (code == 127) return 0x2302;  // ⌂
  if (code < 128) return code;
  return kHighGlyphs[code - 128];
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
