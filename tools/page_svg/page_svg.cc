#include "tools/page_svg/page_svg.h"

#include "cp437/code_page_437.h"
#include "tools/page_svg/vga_palette.h"

namespace tallywick {
namespace {

// The glyph sits on a baseline 16 units below the top of its cell; at 17
// units the box-drawing characters of common monospace fonts reach from one
// row to the next.
constexpr int kBaseline = 16;
constexpr std::string_view kFontSize = "17";
constexpr std::string_view kFontFamily =
    "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace";

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Text content with the characters XML gives a meaning escaped.
void AppendEscaped(std::string& out, char32_t c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: AppendUtf8(out, c);
  }
}

// Text of the picture's own (UTF-8) with the characters XML gives a meaning
// escaped.
void AppendEscapedText(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '&' || c == '<' || c == '>') {
      AppendEscaped(out, static_cast<char32_t>(c));
    } else {
      out += c;
    }
  }
}

// A cell that shows no glyph: only its background is drawn.
bool ShowsNoGlyph(char32_t c) { return c == U' ' || c == U'\u00A0'; }

std::string Number(int n) { return std::to_string(n); }

// One rectangle per run of cells on a row with the same background, black
// runs left out (the whole picture is black underneath).
void AppendBackgrounds(std::string& out, const Page& page, const PageRegion& region) {
  const int right = region.left + region.columns - 1;
  for (int row = region.top; row < region.top + region.rows; ++row) {
    int column = region.left;
    while (column <= right) {
      const int background = BackgroundOf(page[CellIndex(row, column)].attribute);
      int end = column;
      while (end <= right && BackgroundOf(page[CellIndex(row, end)].attribute) == background) ++end;
      if (background != 0) {
        out += "<rect x=\"" + Number((column - 1) * kSvgCellWidth) + "\" y=\"" +
               Number((row - 1) * kSvgCellHeight) + "\" width=\"" + Number((end - column) * kSvgCellWidth) +
               "\" height=\"" + Number(kSvgCellHeight) + "\" fill=\"" + std::string(kVgaPalette[background]) +
               "\"/>\n";
      }
      column = end;
    }
  }
}

// The glyphs of one foreground colour, each placed at the left edge of its
// own cell, so that the grid holds whatever the font's advance is.
void AppendGlyphs(std::string& out, const Page& page, const PageRegion& region, int foreground) {
  std::string glyphs;
  for (int row = region.top; row < region.top + region.rows; ++row) {
    for (int column = region.left; column < region.left + region.columns; ++column) {
      const Cell& cell = page[CellIndex(row, column)];
      const char32_t glyph = Cp437ToUnicode(cell.code);
      if (ForegroundOf(cell.attribute) != foreground || ShowsNoGlyph(glyph)) continue;
      glyphs += "<text x=\"" + Number((column - 1) * kSvgCellWidth) + "\" y=\"" +
                Number((row - 1) * kSvgCellHeight + kBaseline) + "\">";
      AppendEscaped(glyphs, glyph);
      glyphs += "</text>\n";
    }
  }
  if (glyphs.empty()) return;
  out += "<g fill=\"" + std::string(kVgaPalette[foreground]) + "\">\n" + glyphs + "</g>\n";
}

}  // namespace

std::string PageSvg(const Page& page, std::string_view title) { return PageSvg(page, PageRegion{}, title); }

std::string PageSvg(const Page& page, const PageRegion& region, std::string_view title) {
  const std::string width = Number(region.columns * kSvgCellWidth);
  const std::string height = Number(region.rows * kSvgCellHeight);
  // The cells keep their places on the page; the view shows the region's.
  const int x = (region.left - 1) * kSvgCellWidth;
  const int y = (region.top - 1) * kSvgCellHeight;
  const std::string origin = x == 0 && y == 0 ? "" : "x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" ";
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"" +
         Number(x) + " " + Number(y) + " " + width + " " + height + "\">\n";
  if (!title.empty()) {
    out += "<title>";
    AppendEscapedText(out, title);
    out += "</title>\n";
  }
  out += "<rect " + origin + "width=\"" + width + "\" height=\"" + height + "\" fill=\"" + std::string(kVgaPalette[0]) +
         "\"/>\n";
  AppendBackgrounds(out, page, region);
  out += "<g font-family=\"" + std::string(kFontFamily) + "\" font-size=\"" + std::string(kFontSize) + "\">\n";
  for (int foreground = 0; foreground < 16; ++foreground) AppendGlyphs(out, page, region, foreground);
  out += "</g>\n</svg>\n";
  return out;
}

}  // namespace tallywick
