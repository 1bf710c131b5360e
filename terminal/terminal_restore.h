// Giving the terminal back from inside a signal handler.  Everything the
// handler needs is stored beforehand, so that restoring is only tcflush(),
// tcsetattr(), poll() and write() of ready bytes, all safe in a handler.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "terminal/terminal_modes.h"

namespace tallywick {

// How long the restore bytes may wait for a terminal that does not take
// them (a frozen window, a line held by flow control) before the program
// gives up on them.
inline constexpr std::chrono::milliseconds kRestoreWriteDeadline{500};

// Stores the saved modes and the bytes that leave the program's screen
// (mouse reports off, attributes off, cursor shown, alternate screen left or
// screen cleared), and arms the restore.
void ArmEmergencyRestore(const SavedModes& saved, std::string_view leave_bytes);

// After the terminal has been given back the normal way: handlers restore
// nothing any more.
void DisarmEmergencyRestore();

// Drops unread input, puts the saved modes back and writes the leave bytes,
// if armed.  Async-signal-safe.
void EmergencyRestore();

// The same for a program that ends now: the part of the last frame the
// terminal has not taken yet is dropped first (nobody needs it, and a
// terminal that is not read would otherwise hold the leave bytes behind it
// for ever).  Async-signal-safe.
void EndingRestore();

// Writes `bytes` to `fd`, waiting in poll() for the terminal to take them,
// but not past `deadline` in all; the descriptor's own flags (which the
// shell shares) are left as they are.  True when all were written.
// Async-signal-safe.
bool WriteWithDeadline(int fd, std::string_view bytes, std::chrono::milliseconds deadline);

}  // namespace tallywick
