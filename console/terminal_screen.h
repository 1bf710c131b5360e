// The terminal's screen, drawn through ncurses (used for output only: it
// knows each terminal's control strings and sends only what changed).  The
// visible page is drawn at the top-left; a terminal smaller than the page
// shows a short notice instead.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/page.h"

struct screen;  // ncurses' SCREEN

namespace tallywick {

class TerminalScreen {
 public:
  // Starts ncurses on the terminal with the given description: alternate
  // screen, cursor hidden, colours set up.  Throws TerminalError.
  TerminalScreen(const std::string& description, int in_fd, int out_fd);
  ~TerminalScreen() { End(); }
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Leaves the alternate screen and shows the cursor.  Idempotent.
  void End();

  // Shows `page`, sending only the cells that differ from what is shown.
  void Present(const Page& page);

  // Reads the terminal's size again (after SIGWINCH); the next Present
  // redraws everything.
  void Resize();

  // Takes the screen over again after the program was stopped and the
  // terminal given back: alternate screen, hidden cursor, `extra` (such as the
  // keypad mode), and a full redraw at the next Present.
  void Resume(std::string_view extra);

  bool TooSmall() const { return too_small_; }

  void Beep();
  // Sends control bytes (padding already taken out) at once.
  void Send(std::string_view bytes);

 private:
  void SetUpColours();
  void DrawCell(int index, Cell cell);
  void ShowNotice();
  void Redraw();

  ::screen* screen_ = nullptr;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  int out_fd_;
  bool utf8_ = false;
  int colours_ = 0;
  bool too_small_ = false;
  bool notice_shown_ = false;
  bool shown_valid_ = false;  // `shown_` is what the terminal shows
  Page shown_{};
};

}  // namespace tallywick
