// Reading the terminal's bytes and turning them into keys.  The bytes are
// read without waiting and fed to the KeyDecoder; a sequence that has begun
// is decided when the Esc timeout has passed since its last byte arrived.
#pragma once

#include <chrono>
#include <optional>

#include "console/backend.h"
#include "keys/key_code.h"
#include "keys/key_decoder.h"

namespace tallywick {

inline constexpr std::chrono::milliseconds kDefaultEscDelay{100};

// The Esc timeout from the ESCDELAY environment variable's value, in
// milliseconds (0 to 10000); the default where it is unset or not a number.
std::chrono::milliseconds EscDelayFrom(const char* value);

class TerminalInput {
 public:
  TerminalInput(int fd, TerminalFamily family, std::chrono::milliseconds esc_delay);

  int Fd() const { return fd_; }

  enum class ReadStatus {
    kOpen,    // whatever was there has been read (perhaps nothing)
    kClosed,  // the terminal has gone away
  };
  // Reads what has arrived, without waiting.
  ReadStatus ReadAvailable();

  // Decodes one key or mouse report from what has been read, without
  // waiting.  A report is in the terminal's cells, from 1.
  std::optional<InputEvent> NextEvent();

  // True when a call of NextEvent may return something right now.
  bool KeyMayBeReady() const { return key_may_be_ready_; }

  // How long until an unfinished sequence is decided: nullopt when there is
  // none (wait for input only), zero when it is due now.
  std::optional<std::chrono::milliseconds> TimeUntilDecided() const;

  // Once the program has decided to end on a lone Esc: reads and drops
  // whatever arrives during one more Esc timeout, waiting on the terminal
  // alone, so that the rest of a key whose first byte came on its own (F10's
  // "[21~" after its ESC) is not left for the shell.  Returns early when the
  // terminal hangs up.
  void DropLateInput();

 private:
  bool TimedOut() const;

  int fd_;
  KeyDecoder decoder_;
  std::chrono::milliseconds esc_delay_;
  std::chrono::steady_clock::time_point last_arrival_{};
  bool key_may_be_ready_ = false;  // bytes fed or a key taken since the decoder last said "no key"
  bool unfinished_ = false;        // the decoder waits for more bytes of a sequence
};

}  // namespace tallywick
