// Reading one frame: everything the program sends in answer to a key (or at
// start-up), up to the moment it waits for the next key.
#pragma once

#include <string>
#include <string_view>

#include "bench/terminal/clock.h"
#include "bench/terminal/pty_session.h"

namespace tallywick::bench {

// How the end of a frame is recognised.
//
// kProgramWaits (exact): the frame is complete when the program is blocked
// waiting for input (read, poll, select or epoll, seen in /proc/<pid>/syscall;
// for a shell script, every process of its session) and no byte arrives
// within `grace` after that (the kernel may still be handing the last bytes
// from the slave to the master). A program that draws each frame in one go
// before it waits for the next key therefore ends its frame exactly there.
// Where /proc does not say, the quiet window below is used instead.
//
// kQuietWindow: the frame is complete when no byte has arrived for `quiet`.
//
// Either way the frame's time is that of its last byte, so neither the grace
// nor the quiet window is part of a measured figure. (A frame without bytes
// has the time the program was seen waiting for input: exact to the poll
// step, half a millisecond.)
struct FrameEndRule {
  enum class Kind { kProgramWaits, kQuietWindow };
  Kind kind = Kind::kProgramWaits;
  Clock::duration quiet = std::chrono::milliseconds(50);
  Clock::duration grace = std::chrono::milliseconds(3);
  // A key that makes no output at all: the frame is empty once the program
  // has been waiting for input for this long after the key.
  Clock::duration silent = std::chrono::milliseconds(100);
  Clock::duration timeout = std::chrono::seconds(10);
};

struct Frame {
  std::string bytes;
  Clock::time_point last_byte{};  // meaningful when `bytes` is not empty
  Clock::time_point seen_waiting{};  // when the program was last seen waiting for input
  bool closed = false;            // the program closed its terminal (ended)
  bool timed_out = false;         // no end within the rule's timeout
  bool exact = true;              // ended by the exact rule, not the quiet window
};

// What a frame answers: the start of the program, or a key just written.
// (Only after a key can the program still be asleep in its wait because it
// has not been woken by the key yet.)
enum class FrameCause { kStart, kKey };

// Reads output of the program in `session` until a frame is complete. When
// `ready_text` is not empty the frame is not complete before that text has
// appeared in it (used for the first frame: the title page's prompt).
Frame ReadFrame(PtySession& session, const FrameEndRule& rule, FrameCause cause, std::string_view ready_text);

}  // namespace tallywick::bench
