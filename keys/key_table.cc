// The escape sequences each terminal family sends, one row per sequence with
// its PC key in the last column, and the PC scan codes of Alt keys.
//
// Every family's sequences are read whatever TERM says, so a mis-set TERM
// still works.  The few sequences that mean different keys in different
// families stand in one table of clashes, where TERM's family decides.
#include "keys/key_decoder.h"

#include <cstdint>

#include "ascii/ascii_case.h"

namespace tallywick {

namespace {

// A key in its PC form: a character, or (character 0) a scan code.
struct PcKey {
  char character;
  std::uint8_t scan;
};
constexpr PcKey Char(char c) { return {c, 0}; }
constexpr PcKey Scan(std::uint8_t scan) { return {'\0', scan}; }
constexpr PcKey FunctionKey(std::uint8_t first, int n) { return Scan(FunctionKeyScan(first, n)); }
constexpr PcKey F(int n) { return FunctionKey(scan::kF1, n); }
constexpr PcKey ShiftF(int n) { return FunctionKey(scan::kShiftF1, n); }
constexpr PcKey CtrlF(int n) { return FunctionKey(scan::kCtrlF1, n); }
constexpr PcKey kNoKey = Scan(0);  // the family sends no such sequence

KeyCode ToKeyCode(PcKey key) {
  return key.character != '\0' ? CharacterKey(key.character) : ExtendedKey(key.scan);
}

struct SequenceRow {
  std::string_view bytes;
  PcKey key;
};

// --- bytes that mean the same key in every family --------------------------
constexpr SequenceRow kCommonRows[] = {
    // cursor keys, normal and application cursor mode
    {"\033[A", Scan(scan::kUp)},      {"\033[B", Scan(scan::kDown)},
    {"\033[C", Scan(scan::kRight)},   {"\033[D", Scan(scan::kLeft)},
    {"\033OA", Scan(scan::kUp)},      {"\033OB", Scan(scan::kDown)},
    {"\033OC", Scan(scan::kRight)},   {"\033OD", Scan(scan::kLeft)},
    // Home and End: xterm, its application mode, tmux/screen/console, rxvt-unicode
    {"\033[H", Scan(scan::kHome)},    {"\033[F", Scan(scan::kEnd)},
    {"\033OH", Scan(scan::kHome)},    {"\033OF", Scan(scan::kEnd)},
    {"\033[1~", Scan(scan::kHome)},   {"\033[4~", Scan(scan::kEnd)},
    {"\033[7~", Scan(scan::kHome)},   {"\033[8~", Scan(scan::kEnd)},
    // editing keys
    {"\033[2~", Scan(scan::kInsert)}, {"\033[3~", Scan(scan::kDelete)},
    {"\033[5~", Scan(scan::kPageUp)}, {"\033[6~", Scan(scan::kPageDown)},
    // Shift-Tab; the Linux console's usual keymap sends ESC Tab
    {"\033[Z", Scan(scan::kShiftTab)}, {"\033\t", Scan(scan::kShiftTab)},
    // numeric keypad in application mode
    {"\033Op", Char('0')}, {"\033Oq", Char('1')}, {"\033Or", Char('2')}, {"\033Os", Char('3')},
    {"\033Ot", Char('4')}, {"\033Ou", Char('5')}, {"\033Ov", Char('6')}, {"\033Ow", Char('7')},
    {"\033Ox", Char('8')}, {"\033Oy", Char('9')}, {"\033On", Char('.')}, {"\033Ok", Char('+')},
    {"\033Om", Char('-')}, {"\033Oj", Char('*')}, {"\033Oo", Char('/')},
    {"\033OM", Char(keychar::kEnter)},
    // st's Delete while the keypad is in numeric mode
    {"\033[P", Scan(scan::kDelete)},
};

// --- xterm family (VTE, kitty, konsole, alacritty, tmux, screen) -----------
constexpr SequenceRow kXtermRows[] = {
    {"\033OP", F(1)},   {"\033OQ", F(2)},   {"\033OR", F(3)},   {"\033OS", F(4)},
    {"\033[15~", F(5)}, {"\033[17~", F(6)}, {"\033[18~", F(7)}, {"\033[19~", F(8)},
    {"\033[20~", F(9)}, {"\033[21~", F(10)},
};

// With a modifier the xterm family puts a digit where '_' stands.
struct TemplateRow {
  std::string_view bytes;
  int function_key;
};
constexpr TemplateRow kXtermModifiedRows[] = {
    {"\033[1;_P", 1},  {"\033[1;_Q", 2},  {"\033[1;_R", 3},  {"\033[1;_S", 4},
    {"\033[15;_~", 5}, {"\033[17;_~", 6}, {"\033[18;_~", 7}, {"\033[19;_~", 8},
    {"\033[20;_~", 9}, {"\033[21;_~", 10},
    // konsole keeps SS3 for F1..F4 and puts the digit after it
    {"\033O_P", 1},    {"\033O_Q", 2},    {"\033O_R", 3},    {"\033O_S", 4},
};

// The digit is 1 + Shift 1 + Alt 2 + Ctrl 4; PC keys exist for one modifier only.
struct ModifierDigit {
  char digit;
  std::uint8_t first_scan;  // the scan code of F1 with this modifier
};
constexpr ModifierDigit kXtermModifiers[] = {
    {'2', scan::kShiftF1},
    {'3', scan::kAltF1},
    {'5', scan::kCtrlF1},
};

// --- rxvt-unicode: Shift moves to higher numbers, Ctrl ends in '^' ----------
constexpr SequenceRow kRxvtRows[] = {
    {"\033[11~", F(1)},      {"\033[12~", F(2)},      {"\033[13~", F(3)},
    {"\033[14~", F(4)},      {"\033[15~", F(5)},      {"\033[17~", F(6)},
    {"\033[18~", F(7)},      {"\033[19~", F(8)},      {"\033[20~", F(9)},
    {"\033[21~", F(10)},
    {"\033[11^", CtrlF(1)},  {"\033[12^", CtrlF(2)},  {"\033[13^", CtrlF(3)},
    {"\033[14^", CtrlF(4)},  {"\033[15^", CtrlF(5)},  {"\033[17^", CtrlF(6)},
    {"\033[18^", CtrlF(7)},  {"\033[19^", CtrlF(8)},  {"\033[20^", CtrlF(9)},
    {"\033[21^", CtrlF(10)},
};

// --- Linux console, with the keymap Debian installs (Shift-F1..F8 as F13..F20)
constexpr SequenceRow kLinuxConsoleRows[] = {
    {"\033[[A", F(1)},       {"\033[[B", F(2)},       {"\033[[C", F(3)},
    {"\033[[D", F(4)},       {"\033[[E", F(5)},       {"\033[17~", F(6)},
    {"\033[18~", F(7)},      {"\033[19~", F(8)},      {"\033[20~", F(9)},
    {"\033[21~", F(10)},
};

// --- sequences the families give different keys: TERM's family decides; ---
// --- where it gives none, rxvt-unicode's meaning holds ----------------------
struct ClashRow {
  std::string_view bytes;
  PcKey xterm, rxvt, console;
};
constexpr ClashRow kClashRows[] = {
    {"\033[23~", Scan(scan::kF11), ShiftF(1), Scan(scan::kF11)},
    {"\033[24~", Scan(scan::kF12), ShiftF(2), Scan(scan::kF12)},
    {"\033[25~", kNoKey, ShiftF(3), ShiftF(1)},
    {"\033[26~", kNoKey, ShiftF(4), ShiftF(2)},
    {"\033[28~", kNoKey, ShiftF(5), ShiftF(3)},
    {"\033[29~", kNoKey, ShiftF(6), ShiftF(4)},
    {"\033[31~", kNoKey, ShiftF(7), ShiftF(5)},
    {"\033[32~", kNoKey, ShiftF(8), ShiftF(6)},
    {"\033[33~", kNoKey, ShiftF(9), ShiftF(7)},
    {"\033[34~", kNoKey, ShiftF(10), ShiftF(8)},
};

PcKey ClashMeaning(const ClashRow& row, TerminalFamily family) {
  PcKey key = kNoKey;
  switch (family) {
    case TerminalFamily::kXterm: key = row.xterm; break;
    case TerminalFamily::kRxvt: key = row.rxvt; break;
    case TerminalFamily::kLinuxConsole: key = row.console; break;
  }
  const bool none = key.character == '\0' && key.scan == 0;
  return none ? row.rxvt : key;
}

using Table = std::map<std::string, KeyCode, std::less<>>;

template <std::size_t N>
void AddRows(Table& table, const SequenceRow (&rows)[N]) {
  for (const SequenceRow& row : rows) table.emplace(std::string(row.bytes), ToKeyCode(row.key));
}

void AddXtermModifiedRows(Table& table) {
  for (const TemplateRow& row : kXtermModifiedRows) {
    for (const ModifierDigit& modifier : kXtermModifiers) {
      std::string bytes(row.bytes);
      bytes[bytes.find('_')] = modifier.digit;
      const PcKey key = FunctionKey(modifier.first_scan, row.function_key);
      table.emplace(std::move(bytes), ToKeyCode(key));
    }
  }
}

// PC scan codes of Alt with a letter or digit, one keyboard row at a time.
struct AltRow {
  std::string_view keys;
  std::uint8_t first_scan;
};
constexpr AltRow kAltRows[] = {
    {"qwertyuiop", 16},
    {"asdfghjkl", 30},
    {"zxcvbnm", 44},
    {"1234567890", 120},
};

}  // namespace

// The families' own rows never disagree (equal bytes, equal key); only the
// clashes depend on the family.
KeyDecoder::SequenceTable KeyDecoder::BuildSequenceTable(TerminalFamily family) {
  SequenceTable table;
  AddRows(table, kCommonRows);
  AddRows(table, kXtermRows);
  AddXtermModifiedRows(table);
  AddRows(table, kRxvtRows);
  AddRows(table, kLinuxConsoleRows);
  for (const ClashRow& row : kClashRows) {
    table.emplace(std::string(row.bytes), ToKeyCode(ClashMeaning(row, family)));
  }
  return table;
}

KeyCode KeyDecoder::AltKey(char c) {
  for (const AltRow& row : kAltRows) {
    if (auto at = row.keys.find(AsciiLower(c)); at != std::string_view::npos) {
      return ExtendedKey(static_cast<std::uint8_t>(row.first_scan + at));
    }
  }
  return ExtendedKey(scan::kUnknown);
}

// ESC before a plain function key is that key with Alt.  Every other key
// with Alt (Alt-Up, Alt-Shift-F1, ...) is the unknown key.
KeyCode KeyDecoder::AltFormOf(const KeyCode& key) {
  const int n = FunctionKeyNumber(key);
  const bool plain = n != 0 && ScanCodeOf(key) == FunctionKeyScan(scan::kF1, n);
  return plain ? ToKeyCode(FunctionKey(scan::kAltF1, n)) : ExtendedKey(scan::kUnknown);
}

}  // namespace tallywick
