// The terminal's screen, drawn through ncurses (used for output only: it
// knows each terminal's control strings and sends only what changed).  The
// visible page is placed as PagePlacement says (centred in a larger
// terminal, the margin blank in the normal colours; without its row 24 on a
// terminal of 24 rows); a terminal too small for the page shows a short
// notice instead.  Where the cursor cannot be hidden it is parked on the
// page's last cell, where it covers nothing the screens write.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/page.h"
#include "terminal/page_placement.h"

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

  // The notice shows instead of the page (or will at the next Present).
  bool TooSmall() const { return placement_.TooSmall() || notice_shown_; }

  // Where the page is drawn on the terminal as it is now.
  const PagePlacement& Placement() const { return placement_; }

  // The next Present draws the whole terminal anew, whatever it shows now.
  void Redraw();

  void Beep();
  // Sends control bytes (padding already taken out) at once.
  void Send(std::string_view bytes);

 private:
  void SetUpColours();
  void DrawCell(int index, Cell cell);
  void ShowNotice(int needed_rows);
  void ReadSize();

  ::screen* screen_ = nullptr;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  int out_fd_;
  bool utf8_ = false;
  int colours_ = 0;
  bool cursor_hidden_ = false;
  PagePlacement placement_{0, 0};
  bool notice_shown_ = false;
  bool shown_valid_ = false;  // `shown_` is what the terminal shows
  Page shown_{};
};

}  // namespace tallywick
