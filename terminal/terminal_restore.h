// Giving the terminal back from inside a signal handler.  Everything the
// handler needs is stored beforehand, so that restoring is only tcsetattr()
// and write() of ready bytes, both safe in a handler.
#pragma once

#include <string_view>

#include "terminal/terminal_modes.h"

namespace tallywick {

// Stores the saved modes and the bytes that leave the program's screen
// (attributes off, cursor shown, alternate screen left), and arms the restore.
void ArmEmergencyRestore(const SavedModes& saved, std::string_view leave_bytes);

// After the terminal has been given back the normal way: handlers restore
// nothing any more.
void DisarmEmergencyRestore();

// Drops unread input, puts the saved modes back and writes the leave bytes,
// if armed.  Async-signal-safe.
void EmergencyRestore();

}  // namespace tallywick
