/*
 * Turns a written key script into the steps a run sends, in script order. ParseKeyScript cuts the
 * text at each click: the pieces between clicks go through the tests' script reader and are
 * translated to xterm bytes, while a click is encoded here as a mouse report. The one-field mark
 * is carried from piece to piece, so they must be handled left to right. A word that cannot be
 * read, or a key without bytes, ends the whole parse with std::invalid_argument.
 */
#include "bench/terminal/key_script.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "keys/key_code.h"
#include "tests/support/key_script.h"

namespace tallywick::bench {
namespace {

struct ExtendedKeyBytes {
  std::uint8_t scan;
  std::string_view bytes;
};

// The xterm forms of the extended keys (TERM=xterm-256color, normal cursor mode).
constexpr ExtendedKeyBytes kExtendedKeys[] = {
    {scan::kShiftTab, "\x1b[Z"}, {scan::kDelete, "\x1b[3~"}, {scan::kInsert, "\x1b[2~"},
    {scan::kUp, "\x1b[A"},       {scan::kDown, "\x1b[B"},    {scan::kLeft, "\x1b[D"},
    {scan::kRight, "\x1b[C"},    {scan::kHome, "\x1b[H"},    {scan::kEnd, "\x1b[F"},
    {scan::kPageUp, "\x1b[5~"},  {scan::kPageDown, "\x1b[6~"},
    {scan::kF11, "\x1b[23~"},    {scan::kF12, "\x1b[24~"},
};

// F1 to F10, alone and with one modifier: xterm puts the modifier's digit
// where '_' stands (1 + Shift 1 + Alt 2 + Ctrl 4).
constexpr std::array<std::string_view, 10> kFunctionKeys = {
    "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~"};
// Every entry must hold a '_': FunctionKeyBytes writes at the position find returns without
// checking it.
constexpr std::array<std::string_view, 10> kModifiedFunctionKeys = {
    "\x1b[1;_P", "\x1b[1;_Q", "\x1b[1;_R", "\x1b[1;_S", "\x1b[15;_~",
    "\x1b[17;_~", "\x1b[18;_~", "\x1b[19;_~", "\x1b[20;_~", "\x1b[21;_~"};
struct Modifier {
  std::uint8_t first_scan;  // of F1 with this modifier
  char digit;
};
constexpr Modifier kModifiers[] = {{scan::kShiftF1, '2'}, {scan::kAltF1, '3'}, {scan::kCtrlF1, '5'}};

// Picks the sequence by the distance from the first scan code of a block of ten. One past kShiftF1
// takes entry 1, "\x1b[1;_Q", and the digit makes it "\x1b[1;2Q". A code outside the four blocks
// gives nothing.
std::optional<std::string> FunctionKeyBytes(std::uint8_t code) {
  if (code >= scan::kF1 && code < scan::kF1 + 10) return std::string(kFunctionKeys[code - scan::kF1]);
  for (const Modifier& modifier : kModifiers) {
    if (code < modifier.first_scan || code >= modifier.first_scan + 10) continue;
    std::string bytes(kModifiedFunctionKeys[code - modifier.first_scan]);
    bytes[bytes.find('_')] = modifier.digit;
    return bytes;
  }
  return std::nullopt;
}

// A key that is not extended is sent as its own bytes, except Backspace, which goes out as 0x7f.
// Extended keys are looked up in the table first, then among F1 to F10; nothing comes back when
// neither knows the scan code.
std::optional<std::string> XtermBytes(const KeyCode& key) {
  if (!IsExtendedKey(key)) return key == CharacterKey(keychar::kBackspace) ? std::string("\x7f") : key;
  const std::uint8_t code = ScanCodeOf(key);
  for (const ExtendedKeyBytes& entry : kExtendedKeys) {
    if (entry.scan == code) return std::string(entry.bytes);
  }
  return FunctionKeyBytes(code);
}

// "ROW,COL": the press and the release a terminal sends for a left click.
std::optional<std::string> ClickBytes(std::string_view cell) {
  const std::size_t comma = cell.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == cell.size()) return std::nullopt;
  const std::string_view row = cell.substr(0, comma), column = cell.substr(comma + 1);
  // A second comma lands in the column and is refused here as a non-digit.
  for (std::string_view number : {row, column}) {
    if (number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  }
  // The report has the column first, the reverse of the script: "3,10" becomes 10;3, with M for
  // the press and m for the release.
  const std::string report = std::string(column) + ";" + std::string(row);
  return "\x1b[<0;" + report + "M\x1b[<0;" + report + "m";
}

}  // namespace

KeyStep ParseKey(std::string_view word) {
  const std::vector<KeyStep> steps = ParseKeyScript(word);
  if (steps.size() != 1) throw std::invalid_argument("'" + std::string(word) + "' is not one key");
  return steps.front();
}

namespace {

// The keys of a piece of a script without clicks; `one_field` carries an "@"
// that ends the piece over to what follows it.
void AppendKeys(std::string_view piece, std::vector<KeyStep>& steps, bool& one_field) {
  std::vector<testing::ScriptKey> keys;
  try {
    keys = testing::ReadKeyScript(piece);
  } catch (const testing::KeyScriptError& error) {
    throw std::invalid_argument(std::string(error.what()) + ": " + std::string(piece));
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const testing::ScriptKey& key = keys[i];
    // "@" right before a key marks it; "@" alone is the key @.
    const bool last = i + 1 == keys.size();
    // Adjacency is tested by address, which relies on each key's text pointing into `piece`. In
    // "@5" the 5 starts one past the "@", so the "@" is a mark; in "@ 5" it starts two past. An
    // "@" that closes the piece sets the flag for the click after it.
    if (key.text == "@" && ((!last && keys[i + 1].text.data() == key.text.data() + 1) ||
                            (last && key.text.data() + 1 == piece.data() + piece.size()))) {
      one_field = true;
      continue;
    }
    const std::optional<std::string> bytes = XtermBytes(key.key);
    if (!bytes) throw std::invalid_argument("no xterm bytes for the key " + std::string(key.text));
    steps.push_back({std::string(key.text), *bytes, one_field});
    one_field = false;
  }
}

}  // namespace

std::vector<KeyStep> ParseKeyScript(std::string_view script) {
  constexpr std::string_view kClick = "<click ";
  std::vector<KeyStep> steps;
  bool one_field = false;
  for (;;) {
    const std::size_t click = script.find(kClick);
    AppendKeys(script.substr(0, click), steps, one_field);
    if (click == std::string_view::npos) return steps;
    const std::size_t close = script.find('>', click);
    const std::string_view cell =
        close == std::string_view::npos ? std::string_view() : script.substr(click + kClick.size(), close - click - kClick.size());
    const std::optional<std::string> bytes = ClickBytes(cell);
    // A click without '>' has an empty cell and is thrown out here, so `close` is a real position
    // in the lines below.
    if (!bytes) throw std::invalid_argument("not a click on a cell: " + std::string(script.substr(click)));
    steps.push_back({std::string(script.substr(click, close - click + 1)), *bytes, one_field});
    one_field = false;
    script.remove_prefix(close + 1);
  }
}

}  // namespace tallywick::bench
