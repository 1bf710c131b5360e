/*
 * Draws pages on the terminal and sends them as bytes. The constructor sizes the placement and the
 * encoder, then enters the screen; each Present lays the page into target_, a row-by-row grid of
 * the whole terminal, lets the encoder turn it into bytes and writes them together. notice_shown_
 * and redraw_ carry over between calls and decide whether the next frame begins with a clear.
 * After End the null capabilities_ turns the drawing and sending calls into no-ops.
 */
#include "terminal/terminal_screen.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "terminal/terminal_capabilities.h"
#include "terminal/too_small_notice.h"

namespace tallywick {

namespace {

bool LocaleIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// An unset variable and one that does not begin with a number both give 0, which ReadSize takes as
// "not told".
int EnvironmentSize(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? 0 : std::atoi(value);
}

}  // namespace

TerminalScreen::TerminalScreen(const std::string& description, int out_fd, bool repeat)
    : capabilities_(std::make_unique<TerminalCapabilities>(description, out_fd)),
      encoder_(std::make_unique<FrameEncoder>(*capabilities_, LocaleIsUtf8(), repeat)),
      out_fd_(out_fd),
      cursor_hidden_(!capabilities_->HideCursor().empty()) {
  ReadSize();
  Write(capabilities_->Enter() + capabilities_->HideCursor());
}

TerminalScreen::~TerminalScreen() { End(); }

// The terminal's own size first; where it tells none, LINES and COLUMNS, then
// the description's, then 24 by 80.
void TerminalScreen::ReadSize() {
  winsize size{};
  int rows = 0, columns = 0;
  if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  }
  // Rows and columns fall back separately: a terminal that reports 0 rows and 132 columns keeps
  // its 132 and takes only the rows from LINES.
  if (rows <= 0) rows = EnvironmentSize("LINES");
  if (columns <= 0) columns = EnvironmentSize("COLUMNS");
  if (rows <= 0) rows = capabilities_->Lines() > 0 ? capabilities_->Lines() : 24;
  if (columns <= 0) columns = capabilities_->Columns() > 0 ? capabilities_->Columns() : 80;
  placement_ = PagePlacement(rows, columns);
  encoder_->Resize(rows, columns);
}

// The cursor goes to the bottom row's start before the screen is left, so
// that on a terminal without an alternate screen the shell's prompt comes
// below the page.
void TerminalScreen::End() {
  if (!capabilities_) return;
  std::string out;
  encoder_->MoveTo(encoder_->Rows() - 1, 0, out);
  Write(out + capabilities_->Leave());
  // The encoder was built on the capabilities, so it goes first. The null capabilities_ makes a
  // second End, such as the destructor's, return at once.
  encoder_.reset();
  capabilities_.reset();
}

void TerminalScreen::Present(const Page& page) {
  if (!capabilities_) return;
  if (!placement_.Shows(page)) {
    ShowNotice(PagePlacement::RowsNeededFor(page));
    return;
  }
  std::string out;
  if (notice_shown_ || redraw_) encoder_->Clear(out);
  notice_shown_ = redraw_ = false;
  const int columns = placement_.Columns();
  // Every cell starts blank, so the margin around the page needs no drawing of its own.
  target_.assign(static_cast<std::size_t>(placement_.Rows() * columns), encoder_->CellFor(Cell{}));
  for (int row = 1; row <= kRows; ++row) {
    const std::optional<int> shown_row = placement_.TerminalRow(row);
    if (!shown_row) continue;
    // Placement counts from 1, target_ from 0. With 100 columns, a page row shown on terminal row
    // 3 and page column 1 on terminal column 11, first is 2 * 100 + 10 = 210.
    const int first = (*shown_row - 1) * columns + placement_.TerminalColumn(1) - 1;
    for (int column = 0; column < kColumns; ++column) {
      target_[first + column] = encoder_->CellFor(page[CellIndex(row, column + 1)]);
    }
  }
  encoder_->Encode(target_, out);
  if (!cursor_hidden_) encoder_->MoveTo(*placement_.TerminalRow(kRows) - 1, placement_.TerminalColumn(kColumns) - 1, out);
  Write(out);
}

void TerminalScreen::ShowNotice(int needed_rows) {
  if (notice_shown_) return;
  std::string out;
  encoder_->Clear(out);
  const int rows = placement_.Rows(), columns = placement_.Columns();
  target_.assign(static_cast<std::size_t>(rows * columns), encoder_->CellFor(Cell{}));
  int row = 0;
  for (const std::string& line : WrapToWidth(TooSmallNotice(kLeastColumns, needed_rows, columns, rows), columns)) {
    // Lines below the last row are dropped, as their cells would lie past the end of target_;
    // WrapToWidth already keeps each line within the columns.
    if (row == rows) break;
    for (std::size_t i = 0; i < line.size(); ++i) {
      target_[row * columns + static_cast<int>(i)] = encoder_->CellFor(Cell{static_cast<std::uint8_t>(line[i])});
    }
    ++row;
  }
  encoder_->Encode(target_, out);
  Write(out);
  notice_shown_ = true;
  redraw_ = false;
}

void TerminalScreen::Redraw() {
  redraw_ = true;
  // Without this ShowNotice would return early and a notice with the old size would stay.
  notice_shown_ = false;
}

void TerminalScreen::Resize() {
  if (!capabilities_) return;
  ReadSize();
  Redraw();
}

void TerminalScreen::Resume(std::string_view extra) {
  if (!capabilities_) return;
  encoder_->Forget();
  Write(capabilities_->Enter() + capabilities_->HideCursor() + std::string(extra));
  Redraw();
}

void TerminalScreen::Beep() {
  if (capabilities_) Write(capabilities_->Bell());
}

void TerminalScreen::Send(std::string_view bytes) {
  if (capabilities_) Write(bytes);
}

// Written at once, in full (a write cut short by a signal goes on).  Errors
// are left to the input side, which sees a terminal that has gone away.
void TerminalScreen::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(out_fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace tallywick
