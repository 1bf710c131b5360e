/*
 * Feeds bytes to a KeyDecoder and compares the keys it gives with the expected ones. ExpectOneKey
 * runs two checks, whole and byte by byte, each on a decoder of its own, so nothing left over from
 * one can affect the other. The bytes also go through Printable into a trace that gtest adds to a
 * failure inside either check.
 */
#include "tests/decoder/decoder_test_support.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace tallywick::test {

std::string Printable(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    // Where char is signed, 0xC3 would reach snprintf as a negative int and print as FFFFFFC3, too
    // long for `hex`.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x1B) {
      text += "ESC";
    } else if (byte > 0x20 && byte < 0x7F) {
      text += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    }
  }
  return text;
}

std::vector<KeyCode> DrainKeys(KeyDecoder& decoder) {
  // Far more keys than any case has bytes: a decoder that takes no byte stops here.
  constexpr std::size_t kMaxKeys = 1000;
  std::vector<KeyCode> keys;
  for (auto result = decoder.Next(false); result.status == KeyDecoder::Status::kKey;
       result = decoder.Next(false)) {
    keys.push_back(result.key);
    if (keys.size() == kMaxKeys) {
      ADD_FAILURE() << "the decoder keeps giving keys";
      break;
    }
  }
  return keys;
}

namespace {

void ExpectWhole(TerminalFamily family, std::string_view bytes, const KeyCode& expected) {
  KeyDecoder decoder(family);
  decoder.Feed(bytes);
  // A byte of the key left undecoded would show up as an extra key before this one.
  decoder.Feed("x");
  EXPECT_EQ(DrainKeys(decoder), (std::vector<KeyCode>{expected, "x"})) << "fed at once";
  EXPECT_FALSE(decoder.HasBytes());
}

void ExpectByteByByte(TerminalFamily family, std::string_view bytes, const KeyCode& expected) {
  KeyDecoder decoder(family);
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    decoder.Feed(bytes.substr(i, 1));
    EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore) << "after byte " << i;
  }
  // `bytes` must not be empty: the index would wrap and substr would throw.
  decoder.Feed(bytes.substr(bytes.size() - 1));
  const KeyDecoder::Result last = decoder.Next(false);
  EXPECT_EQ(last.status, KeyDecoder::Status::kKey) << "fed byte by byte";
  EXPECT_EQ(last.key, expected) << "fed byte by byte";
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kEmpty);
}

}  // namespace

void ExpectOneKey(TerminalFamily family, std::string_view bytes, const KeyCode& expected) {
  SCOPED_TRACE(Printable(bytes));
  ExpectWhole(family, bytes, expected);
  ExpectByteByByte(family, bytes, expected);
}

}  // namespace tallywick::test
