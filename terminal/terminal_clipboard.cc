#include "terminal/terminal_clipboard.h"

#include <cstdint>

namespace tallywick {

namespace {

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 3 bytes as 4 digits of 6 bits; a last group of 1 or 2 bytes is padded
// with "=" to 4.
std::string Base64(std::string_view bytes) {
  std::string digits;
  digits.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0U);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      digits += j <= count ? kBase64Digits[(group >> (18 - 6 * j)) & 63U] : '=';
    }
  }
  return digits;
}

}  // namespace

std::string ClipboardCopySequence(std::string_view text) { return "\033]52;c;" + Base64(text) + "\a"; }

}  // namespace tallywick
