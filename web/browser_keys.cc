// The keys a browser names, one row per key with the bytes xterm sends for
// it, and the rules xterm follows for characters with Ctrl and Alt.
#include "web/browser_keys.h"

#include "keys/key_decoder.h"

namespace tallywick {

namespace {

constexpr char kEsc = '\033';

struct NamedKeyRow {
  std::string_view key;       // the browser's key value
  std::string_view plain;     // xterm's bytes for the key alone
  std::string_view modified;  // with Shift, Ctrl or Alt: the digit goes where '_' stands
};

constexpr NamedKeyRow kNamedKeyRows[] = {
    {"F1", "\033OP", "\033[1;_P"},      {"F2", "\033OQ", "\033[1;_Q"},
    {"F3", "\033OR", "\033[1;_R"},      {"F4", "\033OS", "\033[1;_S"},
    {"F5", "\033[15~", "\033[15;_~"},   {"F6", "\033[17~", "\033[17;_~"},
    {"F7", "\033[18~", "\033[18;_~"},   {"F8", "\033[19~", "\033[19;_~"},
    {"F9", "\033[20~", "\033[20;_~"},   {"F10", "\033[21~", "\033[21;_~"},
    {"F11", "\033[23~", "\033[23;_~"},  {"F12", "\033[24~", "\033[24;_~"},
    {"ArrowUp", "\033[A", "\033[1;_A"}, {"ArrowDown", "\033[B", "\033[1;_B"},
    {"ArrowRight", "\033[C", "\033[1;_C"}, {"ArrowLeft", "\033[D", "\033[1;_D"},
    {"Home", "\033[H", "\033[1;_H"},    {"End", "\033[F", "\033[1;_F"},
    {"Insert", "\033[2~", "\033[2;_~"}, {"Delete", "\033[3~", "\033[3;_~"},
    {"PageUp", "\033[5~", "\033[5;_~"}, {"PageDown", "\033[6~", "\033[6;_~"},
};

// Keys xterm sends as one character, which then takes Ctrl and Alt as a
// typed character does.
struct CharacterKeyRow {
  std::string_view key;
  char character;
};

constexpr CharacterKeyRow kCharacterKeyRows[] = {
    {"Enter", '\r'},
    {"Tab", '\t'},
    {"Backspace", '\177'},
    {"Escape", kEsc},
};

// Keys the browser keeps for itself, whatever page is open: zoom (Ctrl with
// - = + 0), moving between tabs (Ctrl with Tab, PageUp, PageDown), the
// developer tools (Ctrl-Shift-I, J, C and F12) and full screen (F11).  They
// are never the program's, so a habit cannot lose a user's numbers.
enum class ShiftRule { kEither, kHeld, kNot };

struct BrowserOwnKeyRow {
  std::string_view key;  // the browser's key value
  bool ctrl;             // held, without Alt; false: no modifier at all
  ShiftRule shift;
};

constexpr BrowserOwnKeyRow kBrowserOwnKeyRows[] = {
    {"-", true, ShiftRule::kEither},       {"=", true, ShiftRule::kEither},
    {"+", true, ShiftRule::kEither},       {"0", true, ShiftRule::kEither},
    {"Tab", true, ShiftRule::kEither},     {"PageUp", true, ShiftRule::kEither},
    {"PageDown", true, ShiftRule::kEither},
    {"I", true, ShiftRule::kHeld},         {"i", true, ShiftRule::kHeld},  // Caps Lock turns Shift-I into "i"
    {"J", true, ShiftRule::kHeld},         {"j", true, ShiftRule::kHeld},
    {"C", true, ShiftRule::kHeld},         {"c", true, ShiftRule::kHeld},
    {"F12", false, ShiftRule::kNot},       {"F11", false, ShiftRule::kNot},
};

bool BrowserKeepsKey(const BrowserKey& press) {
  for (const BrowserOwnKeyRow& row : kBrowserOwnKeyRows) {
    if (row.key != press.key || press.alt || press.ctrl != row.ctrl) continue;
    if (row.shift == ShiftRule::kEither || press.shift == (row.shift == ShiftRule::kHeld)) return true;
  }
  return false;
}

// 1 + Shift 1 + Alt 2 + Ctrl 4, as xterm counts its modifiers.
char ModifierDigit(const BrowserKey& press) {
  return static_cast<char>('1' + (press.shift ? 1 : 0) + (press.alt ? 2 : 0) + (press.ctrl ? 4 : 0));
}

std::string NamedKeyBytes(const NamedKeyRow& row, const BrowserKey& press) {
  if (!press.shift && !press.ctrl && !press.alt) return std::string(row.plain);
  std::string bytes(row.modified);
  bytes[bytes.find('_')] = ModifierDigit(press);
  return bytes;
}

// Ctrl with a character: the control code of the letters and of @ [ \ ] ^ _
// and space, DEL for '?', ^H for Backspace; any other character is itself.
char WithCtrl(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 1);
  if (c >= '@' && c <= '_') return static_cast<char>(c - '@');
  if (c == ' ') return '\0';
  if (c == '?') return '\177';
  if (c == '\177') return '\b';
  return c;
}

// One character typed: Shift is already in it, Ctrl changes an ASCII one, Alt
// sends ESC before it.  Shift-Tab is xterm's one key of its own.
std::string CharacterBytes(std::string character, const BrowserKey& press) {
  if (character == "\t" && press.shift) character = "\033[Z";
  if (press.ctrl && character.size() == 1) character[0] = WithCtrl(character[0]);
  if (press.alt) character.insert(character.begin(), kEsc);
  return character;
}

// The key value is one character (in UTF-8) rather than a key's name.
bool IsOneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return length == key.size();
}

}  // namespace

std::string XtermBytesFor(const BrowserKey& press) {
  if (press.meta || BrowserKeepsKey(press)) return {};
  for (const NamedKeyRow& row : kNamedKeyRows) {
    if (row.key == press.key) return NamedKeyBytes(row, press);
  }
  for (const CharacterKeyRow& row : kCharacterKeyRows) {
    if (row.key == press.key) return CharacterBytes(std::string(1, row.character), press);
  }
  if (IsOneCharacter(press.key)) return CharacterBytes(std::string(press.key), press);
  return {};  // a modifier alone, a dead key, a key of the system
}

// Each press is one whole key, decoded as soon as it is typed: a lone ESC is
// Esc at once.  One decoder serves every press, its sequence table built
// once; whatever bytes of a press its first key leaves are dropped, so no
// press runs into the next.
std::optional<KeyCode> KeyCodeFor(const BrowserKey& press) {
  static KeyDecoder decoder(TerminalFamily::kXterm);
  const std::string bytes = XtermBytesFor(press);
  if (bytes.empty()) return std::nullopt;
  decoder.Feed(bytes);
  KeyCode key = decoder.Next(/*timed_out=*/true).key;
  while (decoder.HasBytes()) decoder.Next(/*timed_out=*/true);
  return key;
}

}  // namespace tallywick
