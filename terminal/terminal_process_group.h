// Whether the program's process group can be stopped.  The system discards
// a stop from the terminal (SIGTSTP, SIGTTIN, SIGTTOU) sent to an orphaned
// process group, one in which no member has a parent in the same session
// but in another group: no shell is there to continue it.  That is the
// program in a tmux window's own command, under a terminal started from a
// desktop entry, under setsid.
#pragma once

namespace tallywick {

// True when the calling process's group is orphaned, from what /proc tells
// of the group's members and their parents.  Where /proc does not say, only
// the parent is asked, and a group that may have a shell above it counts as
// one that can be stopped.
bool ProcessGroupIsOrphaned();

}  // namespace tallywick
