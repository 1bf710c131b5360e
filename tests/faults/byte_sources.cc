#include "tests/faults/byte_sources.h"

#include <stdexcept>

#include "tests/faults/key_oracle.h"

namespace tallywick::testing {

namespace {

constexpr char kEsc = '\033';
constexpr std::string_view kParameters = "0123456789;:<=>?";
constexpr std::string_view kIntermediates = " !\"#$%&'()*+,-./";

std::string Repeat(Rng& rng, std::string_view from, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += rng.Pick(from);
  return text;
}

// Ends a sequence: a final byte, or (cut short) a byte that fits no sequence
// and is a key of its own.
std::string Ending(Rng& rng) {
  if (rng.OneIn(4)) return std::string(1, rng.Pick("\x01\x02\x7f\x80\xbf\xfe\xff" "abz~"));
  return std::string(1, rng.Byte(0x40, 0x7e));
}

// The text of `words`, chosen from at random.
template <std::size_t N>
std::string_view PickWord(Rng& rng, const std::string_view (&words)[N]) {
  return words[rng.Below(N)];
}

}  // namespace

std::string KeyBurst(std::size_t size, std::uint32_t seed) {
  Rng rng(seed);
  std::string keys;
  while (keys.size() < size) {
    keys += Repeat(rng, "0123456789", 1 + rng.Below(6));
    if (rng.OneIn(3)) keys += '.' + Repeat(rng, "0123456789", rng.Below(3));
    keys += rng.Pick("\r\r+-*/");
  }
  keys.resize(size);
  return keys;
}

std::string MalformedCsi(Rng& rng) {
  std::string piece = {kEsc, '['};
  if (rng.OneIn(8)) {
    // Longer than any key: cut into pieces of the longest length.
    return piece + Repeat(rng, ";:<=>?", 30 + rng.Below(40)) + Ending(rng);
  }
  piece += Repeat(rng, kParameters, rng.Below(7));
  piece += Repeat(rng, kIntermediates, rng.OneIn(3) ? rng.Below(3) : 0);
  return piece + Ending(rng);
}

std::string MalformedSs3(Rng& rng) {
  std::string piece = {kEsc, 'O'};
  piece += Repeat(rng, kParameters, rng.Below(4));
  return piece + Ending(rng);
}

std::string StrayEscapes(Rng& rng) {
  switch (rng.Below(6)) {
    case 0: return {kEsc, rng.Byte(0x21, 0x7e)};                           // Alt with a character
    case 1: return {kEsc, rng.Byte(0x80, 0xff), rng.Pick("xyz")};           // ESC, then an 8-bit byte
    case 2: return std::string{kEsc, kEsc, '['} + Repeat(rng, kParameters, rng.Below(4)) + Ending(rng);
    case 3: return {kEsc, '[', '[', rng.Byte(0x20, 0x7e)};                  // the console's form, garbled
    case 4: return {kEsc, kEsc, rng.Pick("abcxyz!")};                       // Alt-Esc, then a character
    default: return {kEsc, rng.Byte(0x00, 0x1f), rng.Pick("qrs")};         // ESC before a control byte
  }
}

std::string EightBitBytes(Rng& rng) {
  std::string piece;
  const std::size_t count = 1 + rng.Below(4);
  for (std::size_t i = 0; i < count; ++i) piece += rng.Byte(0x80, 0xff);
  return piece + rng.Pick("gjkq");  // a plain byte decides a character cut short
}

std::string InvalidUtf8(Rng& rng) {
  static constexpr std::string_view kForms[] = {
      "\xc0\xaf", "\xc1\xbf", "\xe0\x80\xaf", "\xe0\x9f\xbf", "\xf0\x80\x80\xaf",  // overlong
      "\xed\xa0\x80", "\xed\xbf\xbf",                                               // surrogates
      "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xf7\xbf\xbf\xbf",                   // beyond U+10FFFF
      "\x80", "\xbf", "\xfe", "\xff",                                               // never a lead
      "\xc3g", "\xe2\x82q", "\xf0\x9f\x98j", "\xe2\x28\xa1",                        // cut short
  };
  return std::string(PickWord(rng, kForms));
}

std::string ValidUtf8(Rng& rng) {
  static constexpr std::string_view kCharacters[] = {
      "é", "ü", "Ç", "½", "±", "░", "╬", "α", "π", "∞", "≥", "²", "■", "\u00a0",  // code page 437
      "€", "ő", "中", "文", "✓", "😀", "\u200b", "\U0010fffd",                    // not in it
  };
  return std::string(PickWord(rng, kCharacters));
}

std::string RandomBytes(Rng& rng) {
  std::string piece;
  const std::size_t count = 1 + rng.Below(6);
  // Ctrl-L and Ctrl-Z are the terminal layer's keys (a redraw, a stop), not
  // bad bytes.
  constexpr char kRedrawKey = 0x0C, kSuspendKey = 0x1A;
  while (piece.size() < count) {
    const char byte = rng.Byte(0x00, 0xff);
    if (byte != kRedrawKey && byte != kSuspendKey) piece += byte;
  }
  return piece;
}

std::string PastedWord(Rng& rng) {
  static constexpr std::string_view kWords[] = {
      "the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "hex", "octal", "binary",
      "register", "stack", "memory", "façade", "naïve", "Ærø", "smörgåsbord", "über", "señor",
      "€uro", "日本語", "Ελληνικά", "кириллица", "½", "π", "emoji😀", "naïveté",
  };
  std::string piece(PickWord(rng, kWords));
  return piece + rng.Pick("  ,;:!?'\"()");
}

std::string BadBytes(PieceSource source, std::size_t size, std::uint32_t seed) {
  Rng rng(seed);
  KeyOracle oracle;
  std::string bytes;
  std::size_t refused_in_a_row = 0;
  while (bytes.size() < size) {
    const std::string piece = source(rng);
    const KeyOracle::Decoded decoded = oracle.Decode(piece);
    if (decoded.complete && RefusedEverywhere(decoded.keys)) {
      bytes += piece;
      refused_in_a_row = 0;
    } else if (++refused_in_a_row == 1000) {
      throw std::logic_error("the source hardly ever gives a piece both screens refuse");
    }
  }
  return bytes;
}

}  // namespace tallywick::testing
