// The fixed tables and frame texts of the conversion screen.  Characters
// beyond ASCII are code page 437 codes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "screen_common/key_legend.h"

namespace tallywick {

// DigitValue: element k holds k, the value of the digit HexDigit[k].
inline constexpr std::array<std::int16_t, 16> DigitValue = {0, 1, 2,  3,  4,  5,  6,  7,
                                                            8, 9, 10, 11, 12, 13, 14, 15};

// HexDigit: the hexadecimal digit of each value 0 to 15, upper case.
inline constexpr std::array<std::string_view, 16> HexDigit = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"};

// NibbleText: the four binary digits of each value 0 to 15 and the blank
// that ends every group of the binary field.
inline constexpr std::array<std::string_view, 16> NibbleText = {
    "0000 ", "0001 ", "0010 ", "0011 ", "0100 ", "0101 ", "0110 ", "0111 ",
    "1000 ", "1001 ", "1010 ", "1011 ", "1100 ", "1101 ", "1110 ", "1111 "};

// The menu's prompt on row 10, in reverse colours.
inline constexpr std::string_view kChoicePrompt = " Enter Choice ";

// EntryPrompt: the prompt of each entry on row 10, all 44 characters long.
inline constexpr std::array<std::string_view, 4> EntryPrompt = {
    "Enter Decimal Number (-32,768 to 1,048,575).",
    "Enter Hexadecimal Number (0 to FFFFF). . . .",
    "Enter Binary Number (20 Digits Max). . . . .",
    "Enter Octal Number (0 to 3,777,777). . . . ."};

// Every prompt ends in column 55 from column 12 (54 from column 11), where
// the echo begins.
static_assert([] {
  for (std::string_view prompt : EntryPrompt) {
    if (prompt.size() != 44) return false;
  }
  return true;
}());

// BoxDash77: the top and bottom borders between their corners.
extern const std::string_view BoxDash77;
// ConvRowFrame: a side row of the box, │ 77 blanks │.
extern const std::string_view ConvRowFrame;
// ConvRuleFrame: a divider of the box, ├ 77 × ─ ┤.
extern const std::string_view ConvRuleFrame;

// The menu on rows 3 to 7: the five choices and F10, one row per key cap.
std::span<const KeyLegend> ConversionMenuLegend();

// Whether `key` is one of the menu's choices: a cap of the legend in the
// choices' zone group.
bool IsMenuChoice(char key);

// The zones of the five choices, which act only while the menu waits for a
// choice (a screen's own group number; the calculator's differ).
inline constexpr ZoneGroup kMenuChoiceZones = 2;

}  // namespace tallywick
