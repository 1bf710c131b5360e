// Seeded sources of what a terminal may send: bursts of ordinary keys, and
// bad bytes (malformed and unknown escape sequences, 8-bit bytes, UTF-8
// valid and not, random bytes, pasted text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace tallywick::testing {

// The same numbers for the same seed on every machine: mt19937's sequence is
// fixed by the standard, and the reduction to a range is our own.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : engine_(seed) {}
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  char Pick(std::string_view from) { return from[Below(from.size())]; }
  char Byte(int low, int high) { return static_cast<char>(low + static_cast<int>(Below(high - low + 1))); }

 private:
  std::mt19937 engine_;
};

// `size` bytes of digits, the point, the four operators and Enter: a long
// calculation typed ahead.
std::string KeyBurst(std::size_t size, std::uint32_t seed);

// One piece of bad input each.
using PieceSource = std::string (*)(Rng&);
std::string MalformedCsi(Rng& rng);    // ESC [ with odd parameters, finals, cut short, overlong
std::string MalformedSs3(Rng& rng);    // ESC O with odd digits and finals, cut short
std::string StrayEscapes(Rng& rng);    // ESC before letters, 8-bit bytes, ESC, and odd sequences
std::string EightBitBytes(Rng& rng);   // bytes 0x80 to 0xFF in runs
std::string InvalidUtf8(Rng& rng);     // overlong forms, surrogates, beyond U+10FFFF, cut short
std::string ValidUtf8(Rng& rng);       // characters of code page 437 and others
std::string RandomBytes(Rng& rng);     // anything but Ctrl-L and Ctrl-Z
std::string PastedWord(Rng& rng);      // a word of text, ASCII or not, and what follows it

// Pieces from `source` until at least `size` bytes, keeping only pieces that
// end on a whole key and whose keys both screens refuse (they beep or are
// dropped), so what they should do is known.  Throws if the source hardly
// ever gives such a piece.
std::string BadBytes(PieceSource source, std::size_t size, std::uint32_t seed);

}  // namespace tallywick::testing
