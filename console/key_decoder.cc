// Placeholder until the table-driven decoder lands: every byte is one key.
#include "console/key_decoder.h"

namespace tallywick {

TerminalFamily FamilyForTerm(std::string_view) { return TerminalFamily::kXterm; }

KeyDecoder::KeyDecoder(TerminalFamily family) : family_(family) {}

void KeyDecoder::Feed(std::string_view bytes) { buffer_.append(bytes); }

KeyDecoder::Result KeyDecoder::Next(bool) {
  if (buffer_.empty()) return {Status::kEmpty, {}};
  KeyCode key(1, buffer_.front());
  buffer_.erase(0, 1);
  return {Status::kKey, key};
}

}  // namespace tallywick
