// Turns the bytes a terminal sends into PC KeyCodes, one key at a time.
//
// The same bytes mean different keys in different terminal families, so the
// decoder is built for one family, chosen from TERM.  Bytes are fed as they
// arrive; Next() decodes at most one key and leaves the rest undecoded.
#pragma once

#include <string>
#include <string_view>

#include "console/key_code.h"

namespace tallywick {

enum class TerminalFamily {
  kXterm,         // xterm and everything that speaks its keys (VTE, kitty, konsole, tmux, screen, ...)
  kRxvt,          // rxvt-unicode
  kLinuxConsole,  // the Linux virtual console
};

TerminalFamily FamilyForTerm(std::string_view term);

class KeyDecoder {
 public:
  explicit KeyDecoder(TerminalFamily family);

  enum class Status {
    kKey,       // `key` holds one decoded key
    kNeedMore,  // the bytes so far begin a sequence: wait (up to the Esc timeout) for more
    kEmpty,     // nothing waiting
  };
  struct Result {
    Status status;
    KeyCode key;
  };

  void Feed(std::string_view bytes);

  // Decodes one key.  `timed_out` says the Esc timeout has passed since the
  // last byte arrived: an incomplete sequence is then decided on what there
  // is (a lone ESC is Esc; an unfinished sequence one unknown key).
  Result Next(bool timed_out);

  bool HasBytes() const { return !buffer_.empty(); }

 private:
  TerminalFamily family_;
  std::string buffer_;  // undecoded bytes, oldest first
};

}  // namespace tallywick
