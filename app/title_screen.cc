/*
 * Builds the title page from fixed texts and lays it out with cursor moves on page 0. BoxRow and
 * BoxBorder make strings of one width, 31 characters, so the box's sides line up, and the texts'
 * widths are checked at compile time. TitleScreen draws the box first in bright colours, then the
 * notices and the prompt in normal ones.
 */
#include "app/title_screen.h"

#include "app/version.h"
#include "cp437/code_page_437_chars.h"
#include "screen_common/display_pages.h"

#include <array>
#include <string>
#include <string_view>

namespace tallywick {
namespace {

constexpr int kBoxColumn = 25;
constexpr int kInnerWidth = 29;

constexpr std::string_view kProductTitle = "TALLYWICK";
const std::array<std::string, 2> kCreditLines = {
    "Calculator and conversions",
    "Version " + std::string(kVersion),
};

// Each notice begins with one blank, so its text starts in column 2.
struct Notice {
  int row;
  std::string_view text;
};
constexpr std::array<Notice, 6> kNotices = {{
    {16, " An RPN calculator: type a number, then the key of an operation."},
    {17, " A conversion screen: one number in decimal, hexadecimal, binary and octal."},
    {19, " F10  switches between the calculator and the conversion screen."},
    {20, " F9   swaps the calculator's key legend: math keys or logic keys."},
    {21, " Esc  ends the program, from either screen."},
    {22, " Each screen shows its keys; the manual page (man tallywick) lists them all."},
}};

constexpr std::string_view kPrompt = "*** Press any key to continue ***";

// An even remainder of 20 puts the title exactly in the middle, 10 blanks on either side.
static_assert(kInnerWidth - kProductTitle.size() == 20);
static_assert([] {
  for (const Notice& n : kNotices)
    if (n.text.size() > 79 || n.text.front() != ' ') return false;
  return true;
}());
// The credit lines are built at run time, so the version's width is checked from its parts: 8 + 5
// = 13 for "Version 0.1.0".
static_assert(sizeof("Version ") - 1 + kVersion.size() <= kInnerWidth);

// A row of the box: the side bars around `text` centred in the inner columns.
std::string BoxRow(std::string_view text) {
  // The text must fit in kInnerWidth, because the subtraction is unsigned. An odd blank goes to
  // the right: 26 characters leave 3, split 1 and 2.
  const std::size_t left = (kInnerWidth - text.size()) / 2;
  const std::size_t right = kInnerWidth - text.size() - left;
  return cp437::kDoubleVertical + std::string(left, ' ') + std::string(text) + std::string(right, ' ') +
         cp437::kDoubleVertical;
}

std::string BoxBorder(char left, char right) {
  return left + std::string(kInnerWidth, cp437::kDoubleHorizontal) + right;
}

}  // namespace

void TitleScreen(Console& console) {
  console.SetPages(TitlePage, TitlePage);
  console.SetColours(kBrightColours);
  const std::array<std::string, 9> box = {
      BoxBorder(cp437::kDoubleTopLeft, cp437::kDoubleTopRight), BoxRow(""), BoxRow(kProductTitle),   BoxRow(""),
      BoxRow(kCreditLines[0]),   BoxRow(""), BoxRow(kCreditLines[1]), BoxRow(""),
      BoxBorder(cp437::kDoubleBottomLeft, cp437::kDoubleBottomRight),
  };
  console.MoveCursor(4, kBoxColumn, 0);
  console.WriteText(box[0]);
  // Row 4 already holds box[0], so row 5 takes box[1] and row 12 the bottom border, box[8].
  for (int row = 5; row <= 12; ++row) {
    console.MoveCursor(row, kBoxColumn);
    console.WriteText(box[row - 4]);
  }
  console.SetColours(kNormalColours);
  for (const Notice& notice : kNotices) {
    console.MoveCursor(notice.row, 1);
    console.WriteLine(notice.text);
  }
  console.MoveCursor(25, 24);
  console.WriteText(kPrompt);  // no line end: the page must not scroll
}

}  // namespace tallywick
