// The decoder's main loop: find where the key at the front ends, wait when it
// is unfinished, then turn exactly those bytes into one KeyCode.
#include "keys/key_decoder.h"

#include <cstdint>

namespace tallywick {

namespace {

constexpr char kDel = '\177';
// A PC types Ctrl-@ (Ctrl-2) as NUL with scan code 3, never as a lone NUL.
constexpr std::uint8_t kCtrlAtScan = 3;

// An ordinary byte below 0x80: the few that terminals spell differently from a
// PC become the PC key, every other one is its own character.
KeyCode PlainByteKey(char c) {
  switch (c) {
    case kDel:
    case keychar::kBackspace: return CharacterKey(keychar::kBackspace);
    case '\n': return CharacterKey(keychar::kEnter);
    case '\0': return ExtendedKey(kCtrlAtScan);
    default: return CharacterKey(c);
  }
}

}  // namespace

TerminalFamily FamilyForTerm(std::string_view term) {
  if (term.starts_with("linux")) return TerminalFamily::kLinuxConsole;
  if (term.starts_with("rxvt")) return TerminalFamily::kRxvt;
  return TerminalFamily::kXterm;
}

KeyDecoder::KeyDecoder(TerminalFamily family) : sequences_(BuildSequenceTable(family)) {}

void KeyDecoder::Feed(std::string_view bytes) {
  buffer_.erase(0, decoded_);
  decoded_ = 0;
  buffer_.append(bytes);
}

KeyDecoder::Result KeyDecoder::Next(bool timed_out) {
  const std::string_view rest = Undecoded();
  if (rest.empty()) return {Status::kEmpty, {}};
  const Extent extent = ExtentAt(rest);
  if (!extent.complete && !timed_out) return {Status::kNeedMore, {}};
  const std::string_view bytes = rest.substr(0, extent.length);
  if (const auto mouse = MouseReportOf(bytes)) {
    Consume(extent.length);
    return {Status::kMouse, {}, *mouse};
  }
  KeyCode key = KeyFor(bytes);
  Consume(extent.length);
  return {Status::kKey, std::move(key)};
}

// `bytes` are the whole of one key: a complete sequence, or after the timeout
// whatever arrived of one.
KeyCode KeyDecoder::KeyFor(std::string_view bytes) const {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead >= 0x80) return Utf8Key(bytes);
  if (lead != keychar::kEscape) return PlainByteKey(bytes[0]);
  if (bytes.size() == 1) return CharacterKey(keychar::kEscape);
  return KeyForSequence(bytes);
}

// ESC and at least one more byte.  A sequence the table does not know is still
// one key: ESC before an ordinary key is Alt with it, ESC before a known
// sequence its Alt form, anything else the unknown key.
KeyCode KeyDecoder::KeyForSequence(std::string_view sequence) const {
  if (auto row = sequences_.find(sequence); row != sequences_.end()) return row->second;
  if (sequence.size() == 2) return AltKey(sequence[1]);
  if (sequence[1] == keychar::kEscape) {
    if (auto row = sequences_.find(sequence.substr(1)); row != sequences_.end()) {
      return AltFormOf(row->second);
    }
  }
  return ExtendedKey(scan::kUnknown);
}

std::string_view KeyDecoder::Undecoded() const {
  return std::string_view(buffer_).substr(decoded_);
}

void KeyDecoder::Consume(std::size_t count) {
  decoded_ += count;
  if (decoded_ < buffer_.size()) return;
  buffer_.clear();
  decoded_ = 0;
}

}  // namespace tallywick
