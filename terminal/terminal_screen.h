// The terminal's screen.  The visible page is placed as PagePlacement says
// (centred in a larger terminal, the margin blank in the normal colours;
// without its row 24 on a terminal of 24 rows); a terminal too small for the
// page shows a short notice instead.  Each frame is sent as the changes from
// the one before (FrameEncoder), in the terminal's own control strings from
// its terminfo description.  Where the cursor cannot be hidden it is parked
// on the page's last cell, where it covers nothing the screens write.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/page.h"
#include "terminal/frame_encoder.h"
#include "terminal/page_placement.h"

namespace tallywick {

class TerminalCapabilities;

class TerminalScreen {
 public:
  // Takes the screen of the terminal on `out_fd`, which has the given
  // description: alternate screen, cursor hidden.  With `repeat`, runs of one
  // character may be sent with REP.  Throws TerminalError.
  TerminalScreen(const std::string& description, int out_fd, bool repeat);
  ~TerminalScreen();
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
  // Sends control bytes at once.
  void Send(std::string_view bytes);

 private:
  void ShowNotice(int needed_rows);
  void ReadSize();
  void Write(std::string_view bytes) const;

  std::unique_ptr<TerminalCapabilities> capabilities_;
  std::unique_ptr<FrameEncoder> encoder_;
  int out_fd_;
  bool cursor_hidden_ = false;
  PagePlacement placement_{0, 0};
  bool notice_shown_ = false;
  bool redraw_ = true;  // the next Present clears the terminal first
  std::vector<DrawnCell> target_;
};

}  // namespace tallywick
