#include "terminal/terminal_screen.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

#include "terminal/terminal_description.h"
#include "terminal/terminal_error.h"
#include "terminal/terminal_glyphs.h"
#include "terminal/terminal_looks.h"
#include "terminal/too_small_notice.h"

namespace tallywick {

namespace {

// Colour pair numbers, one per look.  The normal look is pair 0, which
// ncurses is told to paint light grey on black: it then sets those colours
// once and leaves them set between updates, instead of resetting to the
// terminal's own colours after every update and setting them again before
// the next (34 bytes of a one-digit update).
// Reverse video is drawn over the normal pair.
short PairOf(Look look) { return look == Look::kBright ? static_cast<short>(static_cast<int>(look)) : 0; }

attr_t AttributesOf(const LookStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

std::FILE* OpenStream(int fd, const char* mode) {
  const int copy = dup(fd);
  if (copy < 0) return nullptr;
  std::FILE* stream = fdopen(copy, mode);
  if (stream == nullptr) close(copy);
  return stream;
}

bool LocaleIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// The character for a code on a terminal whose locale is not UTF-8.
chtype NarrowCharacter(std::uint8_t code) {
  const NarrowGlyph glyph = NarrowGlyphFor(code);
  switch (glyph.kind) {
    case NarrowGlyph::Kind::kLineDrawing:
      return NCURSES_ACS(glyph.value);
    case NarrowGlyph::Kind::kAscii:
      return static_cast<unsigned char>(glyph.value);
    case NarrowGlyph::Kind::kNone:
      break;
  }
  const int byte = wctob(static_cast<wint_t>(Cp437ToUnicode(code)));
  return byte == EOF ? '?' : static_cast<chtype>(byte);
}

}  // namespace

TerminalScreen::TerminalScreen(const std::string& description, int in_fd, int out_fd)
    : out_fd_(out_fd), utf8_(LocaleIsUtf8()) {
  out_ = OpenStream(out_fd, "w");
  in_ = OpenStream(in_fd, "r");
  use_tioctl(TRUE);  // the terminal's own size wins over LINES and COLUMNS
  if (out_ != nullptr && in_ != nullptr) {
    screen_ = newterm(description.c_str(), out_, in_);
  }
  if (screen_ == nullptr) {
    End();
    throw TerminalError("cannot start drawing on the terminal '" + description + "'");
  }
  nonl();            // no NL translation: ncurses moves the cursor itself
  typeahead(-1);     // always finish drawing, even with keys waiting
  cursor_hidden_ = curs_set(0) != ERR;
  // A cursor that stays visible is put back on the page's last cell after
  // every update; a hidden one may be left wherever drawing ended.
  leaveok(stdscr, cursor_hidden_ ? TRUE : FALSE);
  SetUpColours();
  ReadSize();
}

void TerminalScreen::ReadSize() { placement_ = PagePlacement(LINES, COLS); }

void TerminalScreen::End() {
  if (screen_ != nullptr) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
  }
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
  out_ = in_ = nullptr;
}

void TerminalScreen::SetUpColours() {
  if (has_colors() && start_color() == OK) colours_ = COLORS;
  if (colours_ < 8) return;
  const LookStyle normal = StyleFor(Look::kNormal, colours_);
  assume_default_colors(normal.foreground, normal.background);
  const LookStyle bright = StyleFor(Look::kBright, colours_);
  init_pair(PairOf(Look::kBright), bright.foreground, bright.background);
}

void TerminalScreen::DrawCell(int index, Cell cell) {
  const Look look = LookOf(cell.attribute);
  const LookStyle style = StyleFor(look, colours_);
  const attr_t attributes = AttributesOf(style);
  const short pair = style.coloured ? PairOf(look) : 0;
  const std::optional<int> shown_row = placement_.TerminalRow(index / kColumns + 1);
  if (!shown_row) return;
  const int row = *shown_row - 1;
  const int column = placement_.TerminalColumn(index % kColumns + 1) - 1;
  if (utf8_) {
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.code)), L'\0'};
    cchar_t character;
    setcchar(&character, text, attributes, pair, nullptr);
    mvwadd_wchnstr(stdscr, row, column, &character, 1);
  } else {
    const chtype character = NarrowCharacter(cell.code) | attributes | COLOR_PAIR(pair);
    mvwaddchnstr(stdscr, row, column, &character, 1);
  }
}

void TerminalScreen::Present(const Page& page) {
  if (screen_ == nullptr) return;
  if (!placement_.Shows(page)) {
    ShowNotice(PagePlacement::RowsNeededFor(page));
    return;
  }
  if (notice_shown_) {
    notice_shown_ = false;
    shown_valid_ = false;
  }
  if (!shown_valid_) werase(stdscr);
  for (int i = 0; i < kRows * kColumns; ++i) {
    if (!shown_valid_ || page[i] != shown_[i]) DrawCell(i, page[i]);
  }
  shown_ = page;
  shown_valid_ = true;
  if (!cursor_hidden_) wmove(stdscr, *placement_.TerminalRow(kRows) - 1, placement_.TerminalColumn(kColumns) - 1);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalScreen::ShowNotice(int needed_rows) {
  if (notice_shown_) return;
  werase(stdscr);
  const std::string notice = TooSmallNotice(kLeastColumns, needed_rows, COLS, LINES);
  int row = 0;
  for (const std::string& line : WrapToWidth(notice, COLS)) {
    if (row == LINES) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
  wnoutrefresh(stdscr);
  doupdate();
  notice_shown_ = true;
}

void TerminalScreen::Redraw() {
  clearok(curscr, TRUE);
  shown_valid_ = false;
  notice_shown_ = false;
}

void TerminalScreen::Resize() {
  if (screen_ == nullptr) return;
  winsize size{};
  if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  ReadSize();
  Redraw();
}

void TerminalScreen::Resume(std::string_view extra) {
  if (screen_ == nullptr) return;
  std::string bytes;
  for (const char* name : {"smcup", "civis"}) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<const char*>(-1)) bytes += value;
  }
  Send(WithoutPadding(bytes) + std::string(extra));
  Redraw();
}

void TerminalScreen::Beep() {
  if (screen_ != nullptr) beep();
}

// Written at once, not through putp(): that goes through stdio's stdout
// buffer, which is flushed only at exit.  ncurses flushes its own output at
// the end of every presentation, so these bytes never land inside a
// sequence of its.
void TerminalScreen::Send(std::string_view bytes) {
  while (screen_ != nullptr && !bytes.empty()) {
    const ssize_t written = write(out_fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace tallywick
