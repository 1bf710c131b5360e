/*
 * Escapes text byte by byte, so one non-ASCII UTF-8 character becomes several escapes.
 */
#include "shell/quoted.h"

namespace tallywick {

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "'";
  for (char c : text) {
    // Unsigned, so a byte from 0x80 up cannot give a negative index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      quoted += c;
    } else {
      quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return quoted + "'";
}

}  // namespace tallywick
