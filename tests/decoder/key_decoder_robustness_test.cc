// Arbitrary bytes: the decoder never stalls, never loops and never makes a
// KeyCode that is not one.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "keys/key_decoder.h"

namespace tallywick {
namespace {

bool IsValidKeyCode(const KeyCode& key) {
  if (key.size() == 1) return key[0] != '\0';
  return key.size() == 2 && key[0] == '\0';
}

// Bytes weighted towards the ones sequences are made of, so that random input
// reaches deep into them.
char RandomByte(std::mt19937& random) {
  static constexpr char kSequenceBytes[] = "\033\033\033[[O;~^$0123456789ABPZabpq\t\r\x7f";
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    case 1: return static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xBF)(random));
    default:
      return kSequenceBytes[std::uniform_int_distribution<std::size_t>(
          0, sizeof kSequenceBytes - 2)(random)];
  }
}

struct Tally {
  std::size_t bytes_fed = 0;
  std::size_t keys = 0;
};

// Decodes what is waiting, the way a back-end does: without the timeout until
// the decoder asks for more, sometimes with it.
void DecodeWaiting(KeyDecoder& decoder, bool timed_out, Tally& tally) {
  for (std::size_t calls = 0; calls <= tally.bytes_fed; ++calls) {
    const KeyDecoder::Result result = decoder.Next(timed_out);
    if (result.status == KeyDecoder::Status::kMouse) {
      ++tally.keys;  // a report takes bytes as a key does
      continue;
    }
    if (result.status != KeyDecoder::Status::kKey) {
      EXPECT_EQ(result.status == KeyDecoder::Status::kEmpty, !decoder.HasBytes());
      EXPECT_FALSE(timed_out && result.status == KeyDecoder::Status::kNeedMore);
      return;
    }
    ASSERT_TRUE(IsValidKeyCode(result.key));
    ++tally.keys;
    ASSERT_LE(tally.keys, tally.bytes_fed) << "a key that took no byte";
  }
  FAIL() << "more keys than bytes fed";
}

TEST(KeyDecoderRobustnessTest, RandomBytes) {
  for (const TerminalFamily family :
       {TerminalFamily::kXterm, TerminalFamily::kRxvt, TerminalFamily::kLinuxConsole}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      std::mt19937 random(seed);
      KeyDecoder decoder(family);
      Tally tally;
      while (tally.bytes_fed < 20000) {
        std::string chunk(std::uniform_int_distribution<std::size_t>(1, 9)(random), '\0');
        for (char& byte : chunk) byte = RandomByte(random);
        decoder.Feed(chunk);
        tally.bytes_fed += chunk.size();
        DecodeWaiting(decoder, std::bernoulli_distribution(0.2)(random), tally);
        if (HasFatalFailure()) return;
      }
      DecodeWaiting(decoder, true, tally);
      EXPECT_FALSE(decoder.HasBytes());
    }
  }
}

// A sequence that never ends (line noise) must not hold back every key after
// it, nor make the decoder keep all of it.
TEST(KeyDecoderRobustnessTest, EndlessSequenceIsCutIntoKeys) {
  KeyDecoder decoder(TerminalFamily::kXterm);
  decoder.Feed("\033[" + std::string(100000, '1'));
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kKey);
}

}  // namespace
}  // namespace tallywick
