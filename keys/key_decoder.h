// Turns the bytes a terminal sends into PC KeyCodes, one key at a time.
//
// The decoder reads the sequences of every terminal family, so that keys
// still work under a TERM that names the wrong one; the few sequences that
// mean different keys in different families are read as the family chosen
// from TERM reads them.  Bytes are fed as they arrive; Next() decodes at most
// one key and leaves the rest undecoded.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "keys/key_code.h"
#include "keys/mouse_event.h"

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
    kMouse,     // `mouse` holds one mouse report, in the terminal's cells
    kNeedMore,  // the bytes so far begin a sequence: wait (up to the Esc timeout) for more
    kEmpty,     // nothing waiting
  };
  struct Result {
    Status status;
    KeyCode key;
    MouseEvent mouse{};
  };

  void Feed(std::string_view bytes);

  // Decodes one key.  `timed_out` says the Esc timeout has passed since the
  // last byte arrived: an incomplete sequence is then decided on what there
  // is (a lone ESC is Esc; an unfinished sequence one unknown key).
  Result Next(bool timed_out);

  bool HasBytes() const { return !buffer_.empty(); }

 private:
  // Escape sequences of one family, bytes to KeyCode (key_table.cc).
  using SequenceTable = std::map<std::string, KeyCode, std::less<>>;
  static SequenceTable BuildSequenceTable(TerminalFamily family);
  static KeyCode AltKey(char c);                  // ESC before an ordinary key
  static KeyCode AltFormOf(const KeyCode& key);   // ESC before a whole sequence

  // How many bytes the key at the front takes (key_extent.cc).
  struct Extent {
    bool complete;       // false: the bytes so far begin a longer sequence
    std::size_t length;  // bytes of the key; all there are when incomplete
  };
  static Extent ExtentAt(std::string_view bytes);
  static Extent EscapeExtent(std::string_view bytes);
  static Extent CsiExtent(std::string_view bytes);
  static Extent ConsoleFunctionKeyExtent(std::string_view bytes);
  static Extent Ss3Extent(std::string_view bytes);
  static Extent AltSequenceExtent(std::string_view bytes);
  static Extent Utf8Extent(std::string_view bytes);
  static int Utf8Length(unsigned char lead);      // 0 for a byte no character starts with

  // Mouse reports (mouse_report.cc).  `bytes` are the whole of one sequence.
  static constexpr std::size_t kX10Length = 6;
  static bool IsX10Start(std::string_view bytes);
  static std::optional<MouseEvent> MouseReportOf(std::string_view bytes);

  // One UTF-8 character as its code page 437 code (key_cp437.cc).
  static KeyCode Utf8Key(std::string_view character);

  KeyCode KeyFor(std::string_view bytes) const;
  KeyCode KeyForSequence(std::string_view sequence) const;
  std::string_view Undecoded() const;
  void Consume(std::size_t count);

  SequenceTable sequences_;
  std::string buffer_;        // bytes fed, oldest first; empty once all are decoded
  std::size_t decoded_ = 0;   // bytes at the front of buffer_ already decoded
};

}  // namespace tallywick
