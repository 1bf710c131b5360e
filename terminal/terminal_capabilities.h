// What the program sends a terminal, read once from its terminfo
// description (setupterm, tigetstr, tiparm, tputs of the ncurses library):
// the cursor moves, erasures, looks, the line-drawing set and the set-up and
// leave strings, each with the description's padding kept.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "terminal/terminal_looks.h"

struct term;  // the ncurses library's TERMINAL

namespace tallywick {

class TerminalCapabilities {
 public:
  // Loads `description` for the terminal on `out_fd` and keeps it loaded
  // until destruction.  Throws TerminalError.
  TerminalCapabilities(const std::string& description, int out_fd);
  ~TerminalCapabilities();
  TerminalCapabilities(const TerminalCapabilities&) = delete;
  TerminalCapabilities& operator=(const TerminalCapabilities&) = delete;

  // The size the description gives (0 where it gives none).
  int Lines() const { return lines_; }
  int Columns() const { return columns_; }

  // Cursor moves, rows and columns from 0; "" where the terminal has no
  // such move.
  std::string CursorTo(int row, int column) const;
  std::string RowTo(int row) const;        // vpa
  std::string ColumnTo(int column) const;  // hpa
  std::string Right(int count) const;      // cuf, else cuf1 repeated
  std::string Left(int count) const;       // cub, else cub1 repeated
  std::string Down(int count) const;       // cud, else cud1 repeated
  std::string Up(int count) const;         // cuu, else cuu1 repeated
  const std::string& Home() const { return home_; }
  const std::string& CarriageReturn() const { return carriage_return_; }

  // Blanks `count` cells from the cursor on (ech) / to the end of the row
  // (el), in the current background; "" where the terminal cannot.
  std::string EraseCells(int count) const;
  const std::string& EraseToEndOfRow() const { return erase_to_end_of_row_; }
  const std::string& ClearScreen() const { return clear_screen_; }
  // Whether an erasure paints the current background (bce).
  bool ErasesInBackground() const { return erases_in_background_; }

  // `glyph` (the bytes of one character) shown `count` times with REP, or
  // nullopt where the description has no rep.
  std::optional<std::string> Repeat(const std::string& glyph, int count) const;

  // The looks: `AllOff` turns every attribute off and sets the normal
  // colours; from the normal look, `ReverseOn` and `BrightOn` turn a
  // highlight on; `ReverseOff` goes back from reverse to normal where the
  // terminal can do that alone ("" where only AllOff can).
  const std::string& AllOff() const { return all_off_; }
  const std::string& ReverseOn() const { return reverse_on_; }
  const std::string& ReverseOff() const { return reverse_off_; }
  const std::string& BrightOn() const { return bright_on_; }
  // AllOff leaves the line-drawing set as well.
  bool AllOffLeavesLineDrawing() const { return all_off_leaves_line_drawing_; }
  int Colours() const { return colours_; }

  // The line-drawing set: the terminal's character for entry `vt100_name`
  // ('q' is ─) of the set, or nullopt where it has none (then an ASCII
  // stand-in is drawn instead).
  std::optional<char> LineDrawing(char vt100_name) const;
  const std::string& LineDrawingOn() const { return line_drawing_on_; }
  const std::string& LineDrawingOff() const { return line_drawing_off_; }

  // Writing the terminal's last cell scrolls it (automatic margins without
  // the xterm-style pending wrap).
  bool LastCellScrolls() const { return last_cell_scrolls_; }

  // Sent once when the program takes the screen: the alternate screen, the
  // line-drawing set enabled.  `HideCursor` is "" where it cannot be hidden.
  const std::string& Enter() const { return enter_; }
  const std::string& HideCursor() const { return hide_cursor_; }
  // Attributes off, cursor shown, alternate screen left.
  const std::string& Leave() const { return leave_; }
  const std::string& Bell() const { return bell_; }

 private:
  // The capability with its parameters filled in, each form worked out once.
  std::string Parameterised(const std::string& capability, int first, int second = 0) const;
  std::string Repeated(const std::string& one, int count) const;
  std::string Shorter(const std::string& with_count, const std::string& one, int count) const;

  ::term* loaded_ = nullptr;
  bool flow_control_ = false;  // xon: XON/XOFF paces the output, no padding needed  // the description, current while its strings are worked out

  // Capabilities as the description has them, parameters not yet filled in.
  std::string cup_, vpa_, hpa_, cuf_, cuf1_, cub_, cub1_, cud_, cud1_, cuu_, cuu1_, ech_, rep_;
  int lines_ = 0;
  int columns_ = 0;
  std::string home_, carriage_return_, erase_to_end_of_row_, clear_screen_;
  bool erases_in_background_ = false;
  std::string all_off_, reverse_on_, reverse_off_, bright_on_;
  bool all_off_leaves_line_drawing_ = false;
  int colours_ = 0;
  std::array<char, 128> line_drawing_{};
  std::string line_drawing_on_, line_drawing_off_;
  bool last_cell_scrolls_ = false;
  std::string enter_, hide_cursor_, leave_, bell_;
  mutable std::unordered_map<std::uint64_t, std::string> filled_;  // by capability and parameters
};

}  // namespace tallywick
