#include "terminal/terminal_modes.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "terminal/terminal_error.h"

namespace tallywick {

namespace {

[[noreturn]] void ThrowModeError(const char* what) {
  throw TerminalError(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

SavedModes SaveModes(int in_fd, int out_fd) {
  SavedModes saved;
  saved.in_fd = in_fd;
  saved.out_fd = out_fd;
  if (tcgetattr(in_fd, &saved.in) != 0) ThrowModeError("cannot read the terminal's modes");
  if (tcgetattr(out_fd, &saved.out) != 0) ThrowModeError("cannot read the terminal's modes");
  return saved;
}

termios RawModes(const termios& found) {
  termios raw = found;
  // Input: no break-to-signal, no CR/NL translation (Enter stays 13), no
  // parity checks or stripping of the 8th bit, and no XON/XOFF flow control,
  // so that Ctrl-S and Ctrl-Q arrive as keys.
  raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON | IXOFF | IXANY | PARMRK);
  // Local: no echo, no line editing (each byte is readable at once), no
  // signals from keys (Ctrl-C arrives as byte 3, Ctrl-Z as 26, Ctrl-\ as 28),
  // and no Ctrl-V literal-next processing.
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Output: NL is not turned into CR NL; the drawing code moves the cursor
  // itself.
  raw.c_oflag &= ~ONLCR;
  // Eight-bit characters.
  raw.c_cflag = (raw.c_cflag & ~CSIZE) | CS8;
  // A read returns as soon as one byte is there; it is only made after poll()
  // said there is one, so it never waits.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void SetRawModes(const SavedModes& saved) {
  const termios raw = RawModes(saved.in);
  // TCSANOW, not TCSAFLUSH: keys typed before the program was ready are kept.
  if (tcsetattr(saved.in_fd, TCSANOW, &raw) != 0) ThrowModeError("cannot set the terminal's modes");
}

void RestoreModes(const SavedModes& saved) {
  tcsetattr(saved.out_fd, TCSADRAIN, &saved.out);
  tcsetattr(saved.in_fd, TCSADRAIN, &saved.in);
}

}  // namespace tallywick
