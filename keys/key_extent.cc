// Where the key at the front of the undecoded bytes ends.  This is syntax
// only: a CSI or SS3 sequence is found complete whether or not the table
// knows it, so an unknown key is still consumed whole and its tail is never
// typed as characters.
#include <algorithm>

#include "keys/key_decoder.h"

namespace tallywick {

namespace {

// Real keys are far shorter.  A longer run (line noise) is cut into keys of
// this length, so the buffer cannot grow without end while bytes keep coming.
constexpr std::size_t kMaxSequenceLength = 32;

bool IsFinal(char c) { return c >= 0x40 && c <= 0x7E; }
bool IsParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }

// The second byte is narrowed after some leads, which rules out overlong
// forms, surrogates and code points above U+10FFFF.
bool IsContinuation(unsigned char lead, std::size_t index, unsigned char c) {
  unsigned char low = 0x80, high = 0xBF;
  if (index == 1) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return c >= low && c <= high;
}

}  // namespace

KeyDecoder::Extent KeyDecoder::ExtentAt(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead == keychar::kEscape) return EscapeExtent(bytes);
  if (lead >= 0x80) return Utf8Extent(bytes);
  return {true, 1};
}

KeyDecoder::Extent KeyDecoder::EscapeExtent(std::string_view bytes) {
  if (bytes.size() == 1) return {false, 1};
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second == '[') {
    if (bytes.size() > 2 && bytes[2] == '[') return ConsoleFunctionKeyExtent(bytes);
    return CsiExtent(bytes);
  }
  if (second == 'O') return Ss3Extent(bytes);
  if (second == keychar::kEscape) return AltSequenceExtent(bytes);
  if (second >= 0x80) {  // Alt with a UTF-8 character
    const Extent character = Utf8Extent(bytes.substr(1));
    return {character.complete, character.length + 1};
  }
  return {true, 2};
}

// ESC [ parameters and intermediates, then one final byte.  rxvt-unicode ends
// its shifted editing keys with '$' (ESC[2$), so '$' ends a sequence too.  A
// byte that fits nowhere ends the sequence before it.
KeyDecoder::Extent KeyDecoder::CsiExtent(std::string_view bytes) {
  // An X10 mouse report: ESC [ M and three raw bytes of any value.
  if (IsX10Start(bytes)) return {bytes.size() >= kX10Length, std::min(bytes.size(), kX10Length)};
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (IsFinal(c) || c == '$') return {true, i + 1};
    if (!IsParameter(c) && !IsIntermediate(c)) return {true, i};
    if (i + 1 == kMaxSequenceLength) return {true, i + 1};
  }
  return {false, bytes.size()};
}

// The Linux console's function keys: ESC [ [ and one letter.
KeyDecoder::Extent KeyDecoder::ConsoleFunctionKeyExtent(std::string_view bytes) {
  if (bytes.size() < 4) return {false, bytes.size()};
  return {true, IsFinal(bytes[3]) ? std::size_t{4} : std::size_t{3}};
}

// ESC O, optional parameter digits (konsole's modifier), then one final byte.
KeyDecoder::Extent KeyDecoder::Ss3Extent(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (IsFinal(c)) return {true, i + 1};
    if (!IsParameter(c)) return {true, i};
    if (i + 1 == kMaxSequenceLength) return {true, i + 1};
  }
  return {false, bytes.size()};
}

// ESC ESC: Alt before a whole sequence (rxvt-unicode's Alt-F1 is ESC ESC[11~)
// or, before anything else, Alt-Esc.
KeyDecoder::Extent KeyDecoder::AltSequenceExtent(std::string_view bytes) {
  if (bytes.size() == 2) return {false, 2};
  if (bytes[2] != '[' && bytes[2] != 'O') return {true, 2};
  const Extent sequence = EscapeExtent(bytes.substr(1));
  return {sequence.complete, sequence.length + 1};
}

int KeyDecoder::Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A lead byte and its continuation bytes.  An invalid byte is a key by
// itself; a character cut short by a wrong byte ends before that byte.
KeyDecoder::Extent KeyDecoder::Utf8Extent(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const auto length = static_cast<std::size_t>(Utf8Length(lead));
  if (length == 0) return {true, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {false, i};
    if (!IsContinuation(lead, i, static_cast<unsigned char>(bytes[i]))) return {true, i};
  }
  return {true, length};
}

}  // namespace tallywick
