// The bytes that turn what a terminal shows into the next frame: only the
// cells that differ are written, each gap between them crossed by the
// cheaper of a cursor move and rewriting the cells in it, runs of one
// character written with REP or blanked with ECH or EL where that is
// shorter, and the looks switched with the shortest string that gives them.
// Pure: it computes bytes and keeps what they leave on the terminal (the
// cells, the cursor, the look, the character set); it writes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/page.h"
#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_looks.h"

namespace tallywick {

// A cell as the terminal shows it: a glyph (a number the encoder gives each
// different character it draws) in a look.
struct DrawnCell {
  std::uint16_t glyph = 0;
  Look look = Look::kNormal;
  friend bool operator==(const DrawnCell&, const DrawnCell&) = default;
};

class FrameEncoder {
 public:
  // `utf8`: the locale's character set is UTF-8.  `repeat`: REP may be sent
  // (the description has rep and the terminal honours it for every
  // character).
  FrameEncoder(const TerminalCapabilities& capabilities, bool utf8, bool repeat);

  // The cell a page's cell is drawn as.
  DrawnCell CellFor(Cell cell) const;

  // A terminal of `rows` by `columns`, whose contents are not known.
  void Resize(int rows, int columns);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Clears the terminal in the normal look: afterwards every cell is known
  // blank (or, where an erasure does not paint the background, will be
  // written).
  void Clear(std::string& out);

  // Turns the terminal into `target` (Rows() x Columns() cells, row by row).
  void Encode(const std::vector<DrawnCell>& target, std::string& out);

  // Moves the cursor (rows and columns from 0).
  void MoveTo(int row, int column, std::string& out);

  // Something else wrote to the terminal: nothing of it is known any more.
  void Forget();

 private:
  // Where the cursor is (row -1: not known), the look and character set on.
  struct Pen {
    int row = -1;
    int column = 0;
    std::optional<Look> look;
    bool line_drawing = false;
  };
  struct Glyph {
    std::string bytes;
    bool line_drawing = false;  // from the terminal's line-drawing set
  };

  // What the terminal shows, as far as it is known.
  struct Shown {
    std::vector<DrawnCell> cells;
    std::vector<unsigned char> known;  // 1: the cell holds what `cells` says
    Pen pen;
  };

  std::uint16_t GlyphId(Glyph glyph);
  Glyph GlyphOf(std::uint8_t code) const;

  bool Changed(const Shown& shown, const std::vector<DrawnCell>& target, int index) const;
  void EncodeRow(Shown& shown, const std::vector<DrawnCell>& target, int row, std::string& out) const;
  // The cells of `rows` of `from`, copied into `to`.
  void CopyRows(const Shown& from, Shown& to, const std::vector<int>& rows) const;
  bool BlankToEnd(const std::vector<DrawnCell>& target, int row, int column) const;
  bool ErasesToNormal() const;

  std::string Move(const Pen& pen, int row, int column) const;
  void SetLook(Pen& pen, Look look, std::string& out) const;
  void SetLineDrawing(Pen& pen, bool on, std::string& out) const;
  void WriteCells(Pen& pen, const std::vector<DrawnCell>& target, int index, int count, std::string& out) const;
  void BestRun(Pen& pen, const std::vector<DrawnCell>& target, int index, int count, std::string& out) const;
  int WriteRun(const Shown& shown, Pen& pen, const std::vector<DrawnCell>& target, int index, int count, int changed,
               std::string& out) const;
  void Advance(Pen& pen, int count) const;

  const TerminalCapabilities& capabilities_;
  bool repeat_;
  std::vector<Glyph> glyphs_;
  std::uint16_t glyph_of_code_[256] = {};
  DrawnCell blank_{};
  int rows_ = 0;
  int columns_ = 0;
  Shown shown_;
  Shown saved_;  // the changed rows as they were, while the other order is tried
};

}  // namespace tallywick
