// A UTF-8 character typed at the keyboard as its code page 437 code.
#include "keys/key_decoder.h"

#include <cstdint>

#include "cp437/code_page_437.h"

namespace tallywick {

namespace {

// The lead byte keeps 7 - length bits, each continuation byte 6.
char32_t CodePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  char32_t value = lead & (0x7F >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return value;
}

}  // namespace

// `character` is what Utf8Extent found: a whole character, or an invalid or
// unfinished one, which is the unknown key.  Code points below 128 never get
// here (they are single bytes), and the glyphs code page 437 shows for control
// codes are not typed as those codes.
KeyCode KeyDecoder::Utf8Key(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (static_cast<std::size_t>(Utf8Length(lead)) != character.size()) {
    return ExtendedKey(scan::kUnknown);
  }
  const auto code = Cp437UpperFromUnicode(CodePoint(character));
  if (!code) return ExtendedKey(scan::kUnknown);
  return CharacterKey(static_cast<char>(*code));
}

}  // namespace tallywick
