// The terminal's line modes (termios): saving them as found, the raw mode the
// program reads keys in, and putting them back.
#pragma once

#include <termios.h>

namespace tallywick {

// The modes of the input and the output terminal as they were found.  Both
// are kept: standard input and output are usually the same terminal, but
// need not be.
struct SavedModes {
  int in_fd = -1;
  int out_fd = -1;
  termios in{};
  termios out{};
};

// Reads the modes of both descriptors.  Throws TerminalError.
SavedModes SaveModes(int in_fd, int out_fd);

// `found` changed so that every byte a key sends reaches the program at once
// and unchanged.
termios RawModes(const termios& found);

// Puts the input terminal into RawModes(saved.in).  Throws TerminalError.
void SetRawModes(const SavedModes& saved);

// Gives both terminals their saved modes back (errors ignored: the terminal
// may already be gone).
void RestoreModes(const SavedModes& saved);

}  // namespace tallywick
