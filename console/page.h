// The four text pages of 25 rows by 80 columns, held as cells of a code page
// 437 character and a colour attribute.
#pragma once

#include <array>
#include <cstdint>

namespace tallywick {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kPageCount = 4;

// The colours SetColours takes: a foreground 0 to 15 (16 more for blink) and
// a background 0 to 7.
struct Colours {
  int foreground;
  int background;
};

// Attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
inline constexpr std::uint8_t MakeAttribute(Colours colours) {
  return static_cast<std::uint8_t>(((colours.foreground & 16) << 3) | ((colours.background & 7) << 4) |
                                   (colours.foreground & 15));
}
inline constexpr int ForegroundOf(std::uint8_t attribute) { return attribute & 15; }
inline constexpr int BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 7; }

// The three the program draws in.
inline constexpr Colours kNormalColours = {7, 0};   // light grey on black
inline constexpr Colours kReverseColours = {0, 7};  // black on light grey
inline constexpr Colours kBrightColours = {15, 0};  // bright white on black
inline constexpr std::uint8_t kNormalAttribute = MakeAttribute(kNormalColours);
inline constexpr std::uint8_t kReverseAttribute = MakeAttribute(kReverseColours);
inline constexpr std::uint8_t kBrightAttribute = MakeAttribute(kBrightColours);

struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = kNormalAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cells row by row; row r, column c (both from 1) is at (r-1)*kColumns + (c-1).
using Page = std::array<Cell, kRows * kColumns>;

// Every page blank in the normal colours, as a console starts.  Defined in
// page.cc, out of sight of the code that copies it, so that the copy is one
// block move rather than a store per cell.
extern const std::array<Page, kPageCount> kBlankPages;

inline constexpr int CellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }

}  // namespace tallywick
