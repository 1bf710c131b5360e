/*
 * Escapes output byte by byte, doubling each backslash so that a printed \e can only mean ESC.
 */
#include "bench/terminal/escaped_bytes.h"

#include <cstdio>

namespace tallywick::bench {

std::string EscapedBytes(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    // As a signed char, a UTF-8 byte would be negative and pass for a control byte.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1b) {
      out += "\\e";
    } else if (byte == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;  // printable ASCII and UTF-8 as they are
    }
  }
  return out;
}

}  // namespace tallywick::bench
