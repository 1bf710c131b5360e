// UTF-8 characters typed at the keyboard, and bytes that are no UTF-8.
#include <iconv.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keys/key_decoder.h"
#include "tests/decoder/decoder_test_support.h"

namespace tallywick {
namespace {

using test::ExpectOneKey;
using test::Printable;
using test::Unknown;

TEST(KeyDecoderUtf8Test, CharacterIsItsCodePage437Code) {
  const struct {
    const char* bytes;
    KeyCode key;
  } cases[] = {
      {"±", "\xf1"},         {"é", "\x82"},        {"²", "\xfd"},       {"√", "\xfb"},
      {"─", "\xc4"},         {"Ç", "\x80"},
      {"\u00a0", "\xff"},  // no-break space, the last code
      {"中", Unknown()},     {"😀", Unknown()},    {"€", Unknown()},
      {"☺", Unknown()},  // shown for code 1, but typing it is not Ctrl-A
  };
  for (const auto& c : cases) ExpectOneKey(TerminalFamily::kXterm, c.bytes, c.key);
}

// Checked against the C library's own code page 437 converter.
TEST(KeyDecoderUtf8Test, EveryUpperCodePage437Character) {
  iconv_t to_utf8 = iconv_open("UTF-8", "IBM437");
  if (to_utf8 == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no IBM437 converter installed";
  for (int code = 128; code < 256; ++code) {
    char in[1] = {static_cast<char>(code)};
    char out[8] = {};
    char* in_at = in;
    char* out_at = out;
    std::size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(to_utf8, &in_at, &in_left, &out_at, &out_left), static_cast<std::size_t>(-1));
    ExpectOneKey(TerminalFamily::kXterm, std::string(out, out_at), std::string(1, in[0]));
  }
  iconv_close(to_utf8);
}

// Bytes that start no character, or break one off, are unknown keys: one for
// a stray byte, one for the valid beginning of a character cut short.
TEST(KeyDecoderUtf8Test, InvalidBytesAreUnknownKeys) {
  const struct {
    const char* bytes;
    std::vector<KeyCode> keys;
  } cases[] = {
      {"\x80", {Unknown()}},
      {"\xbf", {Unknown()}},
      {"\xff", {Unknown()}},
      {"\xc0\xaf", {Unknown(), Unknown()}},                     // overlong '/'
      {"\xe0\x80\xaf", {Unknown(), Unknown(), Unknown()}},      // overlong '/'
      {"\xed\xa0\x80", {Unknown(), Unknown(), Unknown()}},      // a surrogate
      {"\xf4\x90\x80\x80", {Unknown(), Unknown(), Unknown(), Unknown()}},  // above U+10FFFF
      {"\xe2\x94x", {Unknown(), "x"}},
      {"\xc3\xa9\xa9", {"\x82", Unknown()}},
      {"\xc3\033[A", {Unknown(), ExtendedKey(scan::kUp)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Printable(c.bytes));
    KeyDecoder decoder(TerminalFamily::kXterm);
    decoder.Feed(c.bytes);
    EXPECT_EQ(test::DrainKeys(decoder), c.keys);
    EXPECT_FALSE(decoder.HasBytes());
  }
}

}  // namespace
}  // namespace tallywick
