#include "terminal/frame_encoder.h"

#include <algorithm>
#include <cwchar>

#include "cp437/code_page_437.h"
#include "terminal/terminal_glyphs.h"

namespace tallywick {

FrameEncoder::FrameEncoder(const TerminalCapabilities& capabilities, bool utf8, bool repeat)
    : capabilities_(capabilities), repeat_(repeat) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    glyph_of_code_[code] = GlyphId(utf8 ? Glyph{Cp437ToUtf8(byte), false} : GlyphOf(byte));
  }
  blank_ = CellFor(Cell{});
}

std::uint16_t FrameEncoder::GlyphId(Glyph glyph) {
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    if (glyphs_[i].bytes == glyph.bytes && glyphs_[i].line_drawing == glyph.line_drawing) {
      return static_cast<std::uint16_t>(i);
    }
  }
  glyphs_.push_back(std::move(glyph));
  return static_cast<std::uint16_t>(glyphs_.size() - 1);
}

// Outside UTF-8: the line-drawing set where the terminal has the piece, else
// the ASCII stand-in ncurses has always drawn for it.
FrameEncoder::Glyph FrameEncoder::GlyphOf(std::uint8_t code) const {
  const NarrowGlyph glyph = NarrowGlyphFor(code);
  switch (glyph.kind) {
    case NarrowGlyph::Kind::kLineDrawing:
      if (const std::optional<char> piece = capabilities_.LineDrawing(glyph.value)) {
        return {std::string(1, *piece), true};
      }
      return {std::string(1, LineDrawingStandIn(glyph.value)), false};
    case NarrowGlyph::Kind::kAscii:
      return {std::string(1, glyph.value), false};
    case NarrowGlyph::Kind::kNone:
      break;
  }
  const int byte = wctob(static_cast<wint_t>(Cp437ToUnicode(code)));
  return {std::string(1, byte == EOF ? '?' : static_cast<char>(byte)), false};
}

DrawnCell FrameEncoder::CellFor(Cell cell) const { return {glyph_of_code_[cell.code], LookOf(cell.attribute)}; }

void FrameEncoder::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  shown_.cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), blank_);
  shown_.known.assign(shown_.cells.size(), 0);
  saved_ = shown_;
  Forget();
}

void FrameEncoder::Forget() {
  shown_.pen = Pen{};
  shown_.known.assign(shown_.known.size(), 0);
}

// Where an erasure paints the current background, or there are no colours
// to paint, the normal look erases to the normal blank.
bool FrameEncoder::ErasesToNormal() const {
  return capabilities_.ErasesInBackground() || capabilities_.Colours() < 8;
}

void FrameEncoder::Clear(std::string& out) {
  Pen& pen = shown_.pen;
  pen.look.reset();  // AllOff, whatever was on
  SetLook(pen, Look::kNormal, out);
  out += capabilities_.ClearScreen();
  pen.row = capabilities_.ClearScreen().empty() ? -1 : 0;
  pen.column = 0;
  shown_.cells.assign(shown_.cells.size(), blank_);
  shown_.known.assign(shown_.known.size(), !capabilities_.ClearScreen().empty() && ErasesToNormal() ? 1 : 0);
}

bool FrameEncoder::Changed(const Shown& shown, const std::vector<DrawnCell>& target, int index) const {
  // Writing the last cell of a terminal that scrolls then would scroll the
  // whole screen: it is left as it is (no screen writes there).
  if (capabilities_.LastCellScrolls() && index == rows_ * columns_ - 1) return false;
  return !shown.known[index] || shown.cells[index] != target[index];
}

bool FrameEncoder::BlankToEnd(const std::vector<DrawnCell>& target, int row, int column) const {
  for (int c = column; c < columns_; ++c) {
    if (target[row * columns_ + c] != blank_) return false;
  }
  return true;
}

// The shortest way from the pen to the cell: an absolute move, or a row
// move and a column move each the shortest of its kind.
std::string FrameEncoder::Move(const Pen& pen, int row, int column) const {
  if (pen.row == row && pen.column == column) return {};
  std::string best = capabilities_.CursorTo(row, column);
  const auto consider = [&best](std::string candidate) {
    if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
  };
  if (row == 0 && column == 0) consider(capabilities_.Home());
  if (pen.row < 0) return best;
  std::string row_move;
  if (row != pen.row) {
    std::string absolute = capabilities_.RowTo(row);
    std::string relative = row > pen.row ? capabilities_.Down(row - pen.row) : capabilities_.Up(pen.row - row);
    row_move = relative.empty() || (!absolute.empty() && absolute.size() < relative.size()) ? absolute : relative;
    if (row_move.empty()) return best;
  }
  std::string column_move;
  if (column != pen.column) {
    std::string candidates[] = {
        capabilities_.ColumnTo(column),
        column > pen.column ? capabilities_.Right(column - pen.column) : capabilities_.Left(pen.column - column),
        column == 0 ? capabilities_.CarriageReturn()
                    : (capabilities_.CarriageReturn().empty() ? std::string()
                                                             : capabilities_.CarriageReturn() + capabilities_.Right(column)),
    };
    for (std::string& candidate : candidates) {
      if (!candidate.empty() && (column_move.empty() || candidate.size() < column_move.size())) {
        column_move = std::move(candidate);
      }
    }
    if (column_move.empty()) return best;
  }
  consider(row_move + column_move);
  return best;
}

void FrameEncoder::MoveTo(int row, int column, std::string& out) {
  out += Move(shown_.pen, row, column);
  shown_.pen.row = row;
  shown_.pen.column = column;
}

// The highlights are switched on from the normal look; going back from
// reverse takes the terminal's reverse-off where it has one, every other
// change all attributes off (which sets the normal colours again).
void FrameEncoder::SetLook(Pen& pen, Look look, std::string& out) const {
  if (pen.look == look) return;
  const bool from_normal = pen.look == Look::kNormal;
  if (pen.look == Look::kReverse && look == Look::kNormal && !capabilities_.ReverseOff().empty()) {
    out += capabilities_.ReverseOff();
  } else if (!from_normal || look == Look::kNormal) {
    if (pen.line_drawing && !capabilities_.AllOffLeavesLineDrawing()) SetLineDrawing(pen, false, out);
    out += capabilities_.AllOff();
    pen.line_drawing = false;
  }
  if (look == Look::kReverse) out += capabilities_.ReverseOn();
  if (look == Look::kBright) out += capabilities_.BrightOn();
  pen.look = look;
}

void FrameEncoder::SetLineDrawing(Pen& pen, bool on, std::string& out) const {
  if (pen.line_drawing == on) return;
  out += on ? capabilities_.LineDrawingOn() : capabilities_.LineDrawingOff();
  pen.line_drawing = on;
}

// After a character in the last column the cursor's place differs between
// terminals (pending wrap or the next row): it is taken as not known.
void FrameEncoder::Advance(Pen& pen, int count) const {
  pen.column += count;
  if (pen.column >= columns_) pen.row = -1;
}

void FrameEncoder::WriteCells(Pen& pen, const std::vector<DrawnCell>& target, int index, int count,
                              std::string& out) const {
  for (int i = index; i < index + count; ++i) {
    const Glyph& glyph = glyphs_[target[i].glyph];
    SetLook(pen, target[i].look, out);
    SetLineDrawing(pen, glyph.line_drawing, out);
    out += glyph.bytes;
  }
  Advance(pen, count);
}

// `count` cells of one character in one look: written out, repeated with REP,
// or for blanks erased with ECH and stepped over, whichever is shortest.
void FrameEncoder::BestRun(Pen& pen, const std::vector<DrawnCell>& target, int index, int count,
                           std::string& out) const {
  Pen written = pen;
  std::string best;
  WriteCells(written, target, index, count, best);
  Pen chosen = written;
  if (count >= 2) {
    const Glyph& glyph = glyphs_[target[index].glyph];
    if (repeat_) {
      if (const std::optional<std::string> repeated = capabilities_.Repeat(glyph.bytes, count)) {
        Pen candidate = pen;
        std::string bytes;
        SetLook(candidate, target[index].look, bytes);
        SetLineDrawing(candidate, glyph.line_drawing, bytes);
        bytes += *repeated;
        Advance(candidate, count);
        if (bytes.size() < best.size()) {
          best = std::move(bytes);
          chosen = candidate;
        }
      }
    }
    const std::string erase =
        target[index] == blank_ && ErasesToNormal() ? capabilities_.EraseCells(count) : std::string();
    if (!erase.empty()) {
      Pen candidate = pen;
      std::string bytes;
      SetLook(candidate, Look::kNormal, bytes);
      bytes += erase;
      const int row = candidate.row, after = candidate.column + count;
      if (after < columns_) {
        bytes += Move(candidate, row, after);
        candidate.column = after;
      }
      if (bytes.size() < best.size()) {
        best = std::move(bytes);
        chosen = candidate;
      }
    }
  }
  out += best;
  pen = chosen;
}

// A run whose first `changed` cells differ from the terminal and whose last
// does: the whole run in one go (REP and ECH cover the unchanged cells inside
// it as cheaply as the changed ones), or only its changed start, the rest
// left to the crossing of gaps, whichever is shorter.  Returns the cells
// written.
int FrameEncoder::WriteRun(const Shown& shown, Pen& pen, const std::vector<DrawnCell>& target, int index, int count,
                           int changed, std::string& out) const {
  Pen whole = pen;
  std::string whole_bytes;
  BestRun(whole, target, index, count, whole_bytes);
  if (changed < count) {
    Pen start = pen;
    std::string start_bytes;
    BestRun(start, target, index, changed, start_bytes);
    int next = changed;
    while (!Changed(shown, target, index + next)) ++next;  // the run's last cell is changed
    if (start.row >= 0) {
      // Then over to the rest of the run, and the rest written.
      start_bytes += Move(start, index / columns_, (index + next) % columns_);
      start.column = (index + next) % columns_;
      BestRun(start, target, index + next, count - next, start_bytes);
    }
    if (start_bytes.size() < whole_bytes.size()) {
      BestRun(pen, target, index, changed, out);
      return changed;
    }
  }
  out += whole_bytes;
  pen = whole;
  return count;
}

// The rows top down and bottom up, whichever is shorter: the cursor stands
// where the last frame changed something, often low on the page.
void FrameEncoder::Encode(const std::vector<DrawnCell>& target, std::string& out) {
  std::vector<int> rows;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (Changed(shown_, target, row * columns_ + column)) {
        rows.push_back(row);
        break;
      }
    }
  }
  if (rows.empty()) return;
  if (rows.size() == 1) {
    EncodeRow(shown_, target, rows.front(), out);
    return;
  }
  // Both orders leave the rows the same (each changed cell as the target
  // has it); only the bytes and where the cursor ends differ.  The rows as
  // they were are kept aside to try the second order from.
  const Pen start = shown_.pen;
  CopyRows(shown_, saved_, rows);
  std::string down_bytes;
  for (int row : rows) EncodeRow(shown_, target, row, down_bytes);
  const Pen down_pen = shown_.pen;
  CopyRows(saved_, shown_, rows);
  shown_.pen = start;
  std::string up_bytes;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) EncodeRow(shown_, target, *row, up_bytes);
  if (up_bytes.size() < down_bytes.size()) {
    out += up_bytes;
    return;
  }
  shown_.pen = down_pen;
  out += down_bytes;
}

void FrameEncoder::CopyRows(const Shown& from, Shown& to, const std::vector<int>& rows) const {
  for (int row : rows) {
    const auto first = static_cast<std::ptrdiff_t>(row) * columns_;
    std::copy_n(from.cells.begin() + first, columns_, to.cells.begin() + first);
    std::copy_n(from.known.begin() + first, columns_, to.known.begin() + first);
  }
}

void FrameEncoder::EncodeRow(Shown& shown, const std::vector<DrawnCell>& target, int row, std::string& out) const {
  Pen& pen = shown.pen;
  const int first = row * columns_;
  const auto next_changed = [&](int column) {
    while (column < columns_ && !Changed(shown, target, first + column)) ++column;
    return column;
  };
  const auto mark = [&](int from, int to) {
    for (int c = from; c < to; ++c) {
      shown.cells[first + c] = target[first + c];
      shown.known[first + c] = 1;
    }
  };
  // The rest of the row blank: one erasure, where it is no longer than
  // writing each changed cell (it leaves the cursor further left, nearer the
  // next frame's changes).
  const auto erased_to_end = [&](int column) {
    if (!ErasesToNormal() || capabilities_.EraseToEndOfRow().empty() || !BlankToEnd(target, row, column)) return false;
    int changed = 0;
    for (int c = column; c < columns_; ++c) changed += Changed(shown, target, first + c) ? 1 : 0;
    if (changed < static_cast<int>(capabilities_.EraseToEndOfRow().size())) return false;
    out += Move(pen, row, column);
    pen.row = row;
    pen.column = column;
    SetLook(pen, Look::kNormal, out);
    out += capabilities_.EraseToEndOfRow();
    mark(column, columns_);
    return true;
  };
  int column = next_changed(0);
  while (column < columns_) {
    out += Move(pen, row, column);
    pen.row = row;
    pen.column = column;
    for (;;) {
      if (erased_to_end(column)) return;
      // A run of one cell, without the unchanged cells at its end.
      int count = 1;
      while (column + count < columns_ && target[first + column + count] == target[first + column]) ++count;
      while (count > 1 && !Changed(shown, target, first + column + count - 1)) --count;
      int changed = 1;
      while (changed < count && Changed(shown, target, first + column + changed)) ++changed;
      count = WriteRun(shown, pen, target, first + column, count, changed, out);
      mark(column, column + count);
      column += count;
      const int next = next_changed(column);
      if (next >= columns_ || pen.row < 0) {
        column = next;
        break;
      }
      // Across the unchanged cells up to the next change: rewritten where
      // that is shorter than moving over them.
      // Each way counted with the switch of look the next change then needs.
      Pen bridged = pen;
      std::string bridge;
      WriteCells(bridged, target, first + column, next - column, bridge);
      const auto switch_cost = [&](Pen from) {
        std::string bytes;
        SetLook(from, target[first + next].look, bytes);
        SetLineDrawing(from, glyphs_[target[first + next].glyph].line_drawing, bytes);
        return bytes.size();
      };
      if (bridge.size() + switch_cost(bridged) > Move(pen, row, next).size() + switch_cost(pen)) {
        column = next;
        break;
      }
      if (BlankToEnd(target, row, column) && erased_to_end(column)) return;
      out += bridge;
      pen = bridged;
      column = next;
    }
  }
}

}  // namespace tallywick
