// Code page 437, the character set of the pages, and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tallywick {

// The Unicode character code page 437 shows for `code`.  Codes 1 to 31 and 127
// are the glyphs the PC draws for them; code 0 is a blank.
char32_t Cp437ToUnicode(std::uint8_t code);

// The same character as UTF-8.
std::string Cp437ToUtf8(std::uint8_t code);

// The code 128 to 255 whose character `unicode` is, if there is one: what a
// key typed as that character means.  The glyphs of the control codes are
// not typed as those codes.
std::optional<std::uint8_t> Cp437UpperFromUnicode(char32_t unicode);

}  // namespace tallywick
