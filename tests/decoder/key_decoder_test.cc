// The key decoder against the bytes terminals are known to send.
#include "keys/key_decoder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/decoder/decoder_test_support.h"

namespace tallywick {
namespace {

// The tables below hold scan codes as ints, to add offsets to them.
KeyCode ScanKey(int scan) { return ExtendedKey(static_cast<std::uint8_t>(scan)); }

using test::ExpectOneKey;
using test::Printable;
using test::Unknown;

// The tests that must hold whatever the terminal loop over this list, so a new family gets no
// coverage from them until it is added here.
constexpr TerminalFamily kAllFamilies[] = {TerminalFamily::kXterm, TerminalFamily::kRxvt,
                                           TerminalFamily::kLinuxConsole};

// The name is matched from its start: "screen.linux" contains "linux" but does not begin with it
// and comes out as xterm, the family for names that no prefix claims.
TEST(FamilyForTermTest, ChoosesByPrefix) {
  const struct {
    const char* term;
    TerminalFamily family;
  } cases[] = {
      {"linux", TerminalFamily::kLinuxConsole},
      {"linux-16color", TerminalFamily::kLinuxConsole},
      {"rxvt-unicode-256color", TerminalFamily::kRxvt},
      {"rxvt", TerminalFamily::kRxvt},
      {"xterm-256color", TerminalFamily::kXterm},
      {"tmux-256color", TerminalFamily::kXterm},
      {"screen.linux", TerminalFamily::kXterm},
      {"konsole", TerminalFamily::kXterm},
      {"", TerminalFamily::kXterm},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyForTerm(c.term), c.family) << c.term;
}

// --- function keys -----------------------------------------------------------

// One function key as a family sends it; nullptr where it sends nothing.
struct FunctionKeyRow {
  // Counted from 1 as on the keyboard; code that turns it into a scan code subtracts 1 first.
  int n;
  const char* plain;
  const char* shift;
  const char* ctrl;
  const char* alt;
};

// Relies on the ten scan codes of each group (plain, Shift, Ctrl, Alt) being consecutive, so that
// n - 1 added to the group's F1 code gives the key. Row 10 has offset 9, and its plain cell
// expects scan::kF1 + 9.
void ExpectFunctionKeys(TerminalFamily family, const std::vector<FunctionKeyRow>& rows) {
  for (const FunctionKeyRow& row : rows) {
    SCOPED_TRACE("F" + std::to_string(row.n));
    const int offset = row.n - 1;
    const struct {
      const char* bytes;
      int scan;
    } cells[] = {{row.plain, scan::kF1 + offset},
                 {row.shift, scan::kShiftF1 + offset},
                 {row.ctrl, scan::kCtrlF1 + offset},
                 {row.alt, scan::kAltF1 + offset}};
    for (const auto& cell : cells) {
      // The null check has to come before the call: ExpectOneKey takes a string_view, and building
      // one from a null pointer is undefined behaviour.
      if (cell.bytes != nullptr) ExpectOneKey(family, cell.bytes, ScanKey(cell.scan));
    }
  }
}

// F1 to F4 change form once a modifier is held, from ESC O and a letter to ESC [ 1 ; modifier and
// the same letter. The modifier is 2 for Shift, 3 for Alt and 5 for Ctrl. The numbers before "~"
// skip 16 (F5 is 15, F6 is 17), so they cannot be computed from n with one offset.
TEST(KeyDecoderFunctionKeysTest, XtermFamily) {
  ExpectFunctionKeys(TerminalFamily::kXterm, {
      {1, "\033OP", "\033[1;2P", "\033[1;5P", "\033[1;3P"},
      {2, "\033OQ", "\033[1;2Q", "\033[1;5Q", "\033[1;3Q"},
      {3, "\033OR", "\033[1;2R", "\033[1;5R", "\033[1;3R"},
      {4, "\033OS", "\033[1;2S", "\033[1;5S", "\033[1;3S"},
      {5, "\033[15~", "\033[15;2~", "\033[15;5~", "\033[15;3~"},
      {6, "\033[17~", "\033[17;2~", "\033[17;5~", "\033[17;3~"},
      {7, "\033[18~", "\033[18;2~", "\033[18;5~", "\033[18;3~"},
      {8, "\033[19~", "\033[19;2~", "\033[19;5~", "\033[19;3~"},
      {9, "\033[20~", "\033[20;2~", "\033[20;5~", "\033[20;3~"},
      {10, "\033[21~", "\033[21;2~", "\033[21;5~", "\033[21;3~"},
  });
}

// konsole sends F5..F10 as the rest of the xterm family does.
TEST(KeyDecoderFunctionKeysTest, KonsoleModifierDigitAfterSs3) {
  // The digits 2, 5 and 3 mean the same modifiers as in the ESC [ form, but stand directly after
  // ESC O. A digit there must therefore leave the key unfinished until the letter arrives.
  ExpectFunctionKeys(TerminalFamily::kXterm, {
      {1, "\033OP", "\033O2P", "\033O5P", "\033O3P"},
      {2, "\033OQ", "\033O2Q", "\033O5Q", "\033O3Q"},
      {3, "\033OR", "\033O2R", "\033O5R", "\033O3R"},
      {4, "\033OS", "\033O2S", "\033O5S", "\033O3S"},
  });
}

TEST(KeyDecoderFunctionKeysTest, RxvtUnicode) {
  // Here the modifier is not a parameter: Ctrl changes the final "~" to "^", Alt puts another ESC
  // in front, and Shift uses numbers of its own from 23 up, with 27 and 30 left out.
  ExpectFunctionKeys(TerminalFamily::kRxvt, {
      {1, "\033[11~", "\033[23~", "\033[11^", "\033\033[11~"},
      {2, "\033[12~", "\033[24~", "\033[12^", "\033\033[12~"},
      {3, "\033[13~", "\033[25~", "\033[13^", "\033\033[13~"},
      {4, "\033[14~", "\033[26~", "\033[14^", "\033\033[14~"},
      {5, "\033[15~", "\033[28~", "\033[15^", "\033\033[15~"},
      {6, "\033[17~", "\033[29~", "\033[17^", "\033\033[17~"},
      {7, "\033[18~", "\033[31~", "\033[18^", "\033\033[18~"},
      {8, "\033[19~", "\033[32~", "\033[19^", "\033\033[19~"},
      {9, "\033[20~", "\033[33~", "\033[20^", "\033\033[20~"},
      {10, "\033[21~", "\033[34~", "\033[21^", "\033\033[21~"},
  });
}

// With the keymap Debian installs: no Shift-F9/F10, Ctrl and Alt give nothing.
TEST(KeyDecoderFunctionKeysTest, LinuxConsole) {
  // F1 to F5 have a second "[" after ESC [. By the usual rules for control sequences "[" could be
  // a final byte, so a decoder that stopped there would leave the letter to be typed as a key.
  ExpectFunctionKeys(TerminalFamily::kLinuxConsole, {
      {1, "\033[[A", "\033[25~", nullptr, nullptr},
      {2, "\033[[B", "\033[26~", nullptr, nullptr},
      {3, "\033[[C", "\033[28~", nullptr, nullptr},
      {4, "\033[[D", "\033[29~", nullptr, nullptr},
      {5, "\033[[E", "\033[31~", nullptr, nullptr},
      {6, "\033[17~", "\033[32~", nullptr, nullptr},
      {7, "\033[18~", "\033[33~", nullptr, nullptr},
      {8, "\033[19~", "\033[34~", nullptr, nullptr},
      {9, "\033[20~", nullptr, nullptr, nullptr},
      {10, "\033[21~", nullptr, nullptr, nullptr},
  });
}

// tmux re-encodes rxvt-unicode's Alt-Fn as ESC before the xterm form.
TEST(KeyDecoderFunctionKeysTest, EscBeforeAPlainFunctionKeyIsAlt) {
  // Both shapes of plain key are tried behind the extra ESC: the ESC O form (F1, F2) and the
  // numbered form (F5, F10). The null cells are skipped.
  ExpectFunctionKeys(TerminalFamily::kXterm, {
      {1, nullptr, nullptr, nullptr, "\033\033OP"},
      {2, nullptr, nullptr, nullptr, "\033\033OQ"},
      {5, nullptr, nullptr, nullptr, "\033\033[15~"},
      {10, nullptr, nullptr, nullptr, "\033\033[21~"},
  });
  ExpectFunctionKeys(TerminalFamily::kLinuxConsole,
                     {{1, nullptr, nullptr, nullptr, "\033\033[[A"}});
}

// --- a mis-set TERM ----------------------------------------------------------

// Each family's function keys as it sends them (the rows above), keyed by
// what they are.
struct SentKey {
  // Points at a string literal, which lives as long as the program, so the pointer stays good
  // after the tables inside SentBy are gone.
  const char* bytes;
  int scan;
};

// Flattens a sample of rows into one list of sequences with their keys. The xterm F2 row has the
// modifier digit after ESC O, so that form is tried under every TERM as well as the ESC [ 1 ;
// form.
std::vector<SentKey> SentBy(TerminalFamily family) {
  const std::vector<FunctionKeyRow> xterm = {
      {1, "\033OP", "\033[1;2P", "\033[1;5P", "\033[1;3P"}, {2, "\033OQ", "\033O2Q", "\033O5Q", "\033O3Q"},
      {3, "\033OR", "\033[1;2R", "\033[1;5R", "\033[1;3R"}, {4, "\033OS", "\033[1;2S", "\033[1;5S", "\033[1;3S"},
      {5, "\033[15~", "\033[15;2~", "\033[15;5~", "\033[15;3~"}, {10, "\033[21~", "\033[21;2~", "\033[21;5~", "\033[21;3~"},
  };
  const std::vector<FunctionKeyRow> rxvt = {
      {3, "\033[13~", "\033[25~", "\033[13^", "\033\033[13~"}, {4, "\033[14~", "\033[26~", "\033[14^", "\033\033[14~"},
      {2, "\033[12~", nullptr, "\033[12^", "\033\033[12~"},     {10, "\033[21~", "\033[34~", "\033[21^", "\033\033[21~"},
  };
  const std::vector<FunctionKeyRow> console = {
      {1, "\033[[A", nullptr, nullptr, "\033\033[[A"}, {3, "\033[[C", nullptr, nullptr, nullptr},
      {5, "\033[[E", nullptr, nullptr, nullptr},       {8, "\033[19~", nullptr, nullptr, nullptr},
  };
  // A family that is neither xterm nor rxvt gets the console rows, so a new family would need a
  // branch of its own.
  const auto& rows = family == TerminalFamily::kXterm ? xterm : family == TerminalFamily::kRxvt ? rxvt : console;
  std::vector<SentKey> keys;
  for (const FunctionKeyRow& row : rows) {
    const int offset = row.n - 1;
    // Cells without a sequence add nothing: the rxvt row for F3 yields four entries, all with
    // offset 2, while the console row for F3 yields one.
    if (row.plain) keys.push_back({row.plain, scan::kF1 + offset});
    if (row.shift) keys.push_back({row.shift, scan::kShiftF1 + offset});
    if (row.ctrl) keys.push_back({row.ctrl, scan::kCtrlF1 + offset});
    if (row.alt) keys.push_back({row.alt, scan::kAltF1 + offset});
  }
  return keys;
}

// The sequences the families give different keys, with each family's key
// (kUnknown: the family sends no such sequence).
struct ClashCase {
  const char* bytes;
  // All three are plain ints, so the compiler would accept rows with the columns swapped; the
  // order xterm, rxvt, console has to be kept in every initializer.
  int xterm, rxvt, console;
};
// From ESC[25~ on, the rxvt key is two function keys ahead of the console key: that sequence is
// Shift-F3 for rxvt and Shift-F1 for the console. ClashKeyUnder chooses between the columns.
constexpr ClashCase kClashes[] = {
    {"\033[23~", scan::kF11, scan::kShiftF1, scan::kF11},
    {"\033[24~", scan::kF12, scan::kShiftF1 + 1, scan::kF12},
    {"\033[25~", scan::kUnknown, scan::kShiftF1 + 2, scan::kShiftF1},
    {"\033[26~", scan::kUnknown, scan::kShiftF1 + 3, scan::kShiftF1 + 1},
    {"\033[28~", scan::kUnknown, scan::kShiftF1 + 4, scan::kShiftF1 + 2},
    {"\033[29~", scan::kUnknown, scan::kShiftF1 + 5, scan::kShiftF1 + 3},
    {"\033[31~", scan::kUnknown, scan::kShiftF1 + 6, scan::kShiftF1 + 4},
    {"\033[32~", scan::kUnknown, scan::kShiftF1 + 7, scan::kShiftF1 + 5},
    {"\033[33~", scan::kUnknown, scan::kShiftF1 + 8, scan::kShiftF1 + 6},
    {"\033[34~", scan::kUnknown, scan::kShiftF1 + 9, scan::kShiftF1 + 7},
};

// Under TERM's family a clash means that family's key, or rxvt-unicode's
// where the family sends no such sequence.
int ClashKeyUnder(const ClashCase& c, TerminalFamily family) {
  // ESC[25~ shows each outcome: the console column holds Shift-F1 and is returned as it is,
  // whereas the xterm column is kUnknown, so under xterm the result is the rxvt key, Shift-F3.
  const int own = family == TerminalFamily::kXterm ? c.xterm : family == TerminalFamily::kRxvt ? c.rxvt : c.console;
  return own == scan::kUnknown ? c.rxvt : own;
}

// Comparing a string_view with a C string compares the characters, so equal literals at different
// addresses still match. The result points into the static table and stays valid; null means that
// the families do not disagree about the sequence.
const ClashCase* ClashOf(std::string_view bytes) {
  for (const ClashCase& c : kClashes) {
    if (bytes == c.bytes) return &c;
  }
  return nullptr;
}

// Every TERM of ncurses-base but dumb (which the program refuses).
constexpr const char* kBaseTerms[] = {
    "ansi", "cons25", "cons25-debian", "cygwin", "Eterm", "Eterm-color", "hurd", "linux", "mach", "mach-bold",
    "mach-color", "mach-gnu", "mach-gnu-color", "pcansi", "rxvt", "rxvt-basic", "rxvt-m", "rxvt-unicode",
    "rxvt-unicode-256color", "screen", "screen-256color", "screen-256color-bce", "screen-bce", "screen-s",
    "screen-w", "screen.xterm-256color", "sun", "tmux", "tmux-256color", "vt100", "vt102", "vt220", "vt52",
    "wsvt25", "wsvt25m", "xterm", "xterm-256color", "xterm-color", "xterm-debian", "xterm-mono", "xterm-r5",
    "xterm-r6", "xterm-vt220", "xterm-xfree86",
};

// TERM and the terminal that really sends the keys vary independently here. A sequence with one
// meaning must give the sender's key under any TERM; a clashing one follows TERM. ESC[25~ from
// rxvt is sent as Shift-F3, but under TERM=linux the expected key is Shift-F1.
TEST(KeyDecoderMisSetTermTest, EveryFamilysKeysWorkUnderEveryTerm) {
  for (const char* term : kBaseTerms) {
    SCOPED_TRACE(std::string("TERM=") + term);
    const TerminalFamily family = FamilyForTerm(term);
    for (const TerminalFamily sender : kAllFamilies) {
      for (const SentKey& sent : SentBy(sender)) {
        // The clash table is consulted before the sender's own scan code is used, because for
        // these sequences the sender's meaning may have to give way.
        const ClashCase* clash = ClashOf(sent.bytes);
        const int expected = clash != nullptr ? ClashKeyUnder(*clash, family) : sent.scan;
        ExpectOneKey(family, sent.bytes, ExtendedKey(static_cast<std::uint8_t>(expected)));
      }
    }
    // The sample rows in SentBy do not contain every clash (ESC[23~ is in none of them), so the
    // whole table is run once more for each TERM.
    for (const ClashCase& c : kClashes) {
      ExpectOneKey(family, c.bytes, ExtendedKey(static_cast<std::uint8_t>(ClashKeyUnder(c, family))));
    }
  }
}

// st sends ESC[P for Delete with the keypad in numeric mode.
TEST(KeyDecoderTest, StsDeleteInNumericKeypadMode) {
  // The same final letter ends the modified F1, as in ESC[1;2P; the missing parameters are what
  // make this one Delete.
  for (const TerminalFamily family : kAllFamilies) ExpectOneKey(family, "\033[P", ExtendedKey(scan::kDelete));
}

// --- the other keys, in every family -----------------------------------------

struct KeyCase {
  // A std::string and not a C string, because one case is a single zero byte, which a C string
  // would take for its end.
  std::string bytes;
  KeyCode key;
};

// For sequences whose meaning must not depend on the family. The trace shows the numeric value of
// the enum, as a failing case would otherwise not tell which family it ran under.
void ExpectInEveryFamily(const std::vector<KeyCase>& cases) {
  for (const TerminalFamily family : kAllFamilies) {
    SCOPED_TRACE("family " + std::to_string(static_cast<int>(family)));
    for (const KeyCase& c : cases) ExpectOneKey(family, c.bytes, c.key);
  }
}

// Different bytes are merged so that the program has one code to handle: 0x7f and "\b" both become
// "\b", and "\n" becomes "\r". ESC Tab counts as Shift-Tab, an exception to the rule that ESC
// before a control byte is an unknown key.
TEST(KeyDecoderTest, KeysTheProgramActsOn) {
  ExpectInEveryFamily({
      {"\033[Z", ExtendedKey(scan::kShiftTab)},
      {"\033\t", ExtendedKey(scan::kShiftTab)},
      {"\033[3~", ExtendedKey(scan::kDelete)},
      {"\x7f", "\b"},
      {"\b", "\b"},
      {"\r", "\r"},
      {"\n", "\r"},
      {"\t", "\t"},
      {"\x03", "\x03"},
      {"7", "7"},
      {"+", "+"},
      {"a", "a"},
      {"Z", "Z"},
      {" ", " "},
  });
}

// A zero byte cannot stand for itself, since a leading zero is what marks a KeyCode as extended,
// so it becomes extended key 3. It is built with std::string(1, '\0') because the literal "\0"
// would convert to an empty string.
TEST(KeyDecoderTest, ControlBytesAreThemselves) {
  ExpectInEveryFamily({
      {"\x1a", "\x1a"},
      {"\x01", "\x01"},
      {"\x1f", "\x1f"},
      {std::string(1, '\0'), ExtendedKey(3)},  // Ctrl-@, as a PC types it
  });
}

// Home and End each come in four spellings, two with letters and two with numbers, and all must
// end in the same scan code.
TEST(KeyDecoderTest, CursorAndEditingKeysGiveTheirScanCodes) {
  ExpectInEveryFamily({
      {"\033[A", ExtendedKey(scan::kUp)},     {"\033[B", ExtendedKey(scan::kDown)},
      {"\033[C", ExtendedKey(scan::kRight)},  {"\033[D", ExtendedKey(scan::kLeft)},
      {"\033OA", ExtendedKey(scan::kUp)},     {"\033OD", ExtendedKey(scan::kLeft)},
      {"\033[H", ExtendedKey(scan::kHome)},   {"\033[F", ExtendedKey(scan::kEnd)},
      {"\033OH", ExtendedKey(scan::kHome)},   {"\033OF", ExtendedKey(scan::kEnd)},
      {"\033[1~", ExtendedKey(scan::kHome)},  {"\033[4~", ExtendedKey(scan::kEnd)},
      {"\033[7~", ExtendedKey(scan::kHome)},  {"\033[8~", ExtendedKey(scan::kEnd)},
      {"\033[2~", ExtendedKey(scan::kInsert)}, {"\033[5~", ExtendedKey(scan::kPageUp)},
      {"\033[6~", ExtendedKey(scan::kPageDown)},
  });
}

// In each of these sequences the last byte is the typed character plus 0x40: "p" is 0x70 and gives
// "0" (0x30), "k" is 0x6b and gives "+" (0x2b), "M" is 0x4d and gives Enter (0x0d).
TEST(KeyDecoderTest, KeypadInApplicationModeTypesItsCharacters) {
  ExpectInEveryFamily({
      {"\033Op", "0"}, {"\033Oq", "1"}, {"\033Ou", "5"}, {"\033Oy", "9"},
      {"\033On", "."}, {"\033Ok", "+"}, {"\033Om", "-"}, {"\033Oj", "*"},
      {"\033Oo", "/"}, {"\033OM", "\r"},
  });
}

// Complete sequences the table does not know: one key each, never their tail.
TEST(KeyDecoderTest, UnknownSequencesAreOneUnknownKey) {
  // The "$" in ESC[2$ is not a final byte in the standard grammar, yet it must end the key here,
  // or the decoder would swallow what is typed next. ESC before a modified key, as in ESC
  // ESC[1;2P, must not fall back to plain Shift-F1.
  ExpectInEveryFamily({
      {"\033[99~", Unknown()},         {"\033[1;5A", Unknown()},      // Ctrl-Up
      {"\033[3;5~", Unknown()},        {"\033[1;6P", Unknown()},      // Ctrl-Delete, Ctrl-Shift-F1
      {"\033[23;2~", Unknown()},       {"\033[<0;12;5z", Unknown()},  // Shift-F11, no mouse report
      {"\033[2$", Unknown()},          {"\033[7^", Unknown()},       // rxvt Shift-Ins, Ctrl-Home
      {"\033Oa", Unknown()},           {"\033OX", Unknown()},
      {"\033[E", Unknown()},           {"\033[G", Unknown()},         // keypad 5, NumLock off
      {"\033[[Z", Unknown()},          {"\033[?1;2c", Unknown()},
      {"\033\033[A", Unknown()},       {"\033\033OA", Unknown()},     // Alt-Up
      {"\033\033[Z", Unknown()},       {"\033\033[1;2P", Unknown()},
      {"\033\033Op", Unknown()},
  });
}

// --- Alt: ESC before an ordinary key -----------------------------------------

TEST(KeyDecoderTest, AltLettersAndDigitsGivePcAltScanCodes) {
  // PC scan codes follow the position of a key in its keyboard row, so each string must keep the
  // keyboard's order: "q" is 16, "w" 17 and "p" 25; "1" is 120 and "0", the tenth, is 129.
  const struct {
    const char* keys;
    int first_scan;
  } keyboard_rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890", 120}};
  std::vector<KeyCase> cases;
  for (const auto& row : keyboard_rows) {
    for (int i = 0; row.keys[i] != '\0'; ++i) {
      const char key = row.keys[i];
      cases.push_back({std::string("\033") + key, ScanKey(row.first_scan + i)});
      // Digits sort below "a" in ASCII and stay as they are; letters get their capital.
      const char upper = key >= 'a' ? static_cast<char>(key - 'a' + 'A') : key;
      // ESC O begins SS3, so Alt-Shift-O is only known when nothing follows in time
      if (upper == 'O') continue;
      // Shift makes no difference to an Alt key: ESC q and ESC Q both expect scan code 16.
      cases.push_back({std::string("\033") + upper, ScanKey(row.first_scan + i)});
    }
  }
  ExpectInEveryFamily(cases);
}

// Reading such a pair as Esc plus a character would make the program act on an Esc nobody pressed.
// The last case has a two-byte UTF-8 character after ESC, which must be taken whole.
TEST(KeyDecoderTest, OtherAltKeysAreUnknownNeverEsc) {
  ExpectInEveryFamily({
      {"\033-", Unknown()},   {"\033=", Unknown()},    {"\033;", Unknown()},
      {"\033 ", Unknown()},   {"\033~", Unknown()},    {"\033\x7f", Unknown()},
      {"\033\r", Unknown()},  {"\033\x03", Unknown()}, {"\033\xc3\xa9", Unknown()},
  });
}

// --- unfinished keys and the Esc timeout --------------------------------------

TEST(KeyDecoderTest, LoneEscWaitsThenIsEsc) {
  KeyDecoder decoder(TerminalFamily::kXterm);
  decoder.Feed("\033");
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore);
  // Asking again gives the same answer, which shows that kNeedMore takes nothing from the waiting
  // bytes.
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore);
  EXPECT_TRUE(decoder.HasBytes());
  const KeyDecoder::Result esc = decoder.Next(true);
  EXPECT_EQ(esc.status, KeyDecoder::Status::kKey);
  EXPECT_EQ(esc.key, "\033");
  // With nothing waiting the answer is kEmpty even when the timeout has passed, so one Esc press
  // cannot produce a second key.
  EXPECT_EQ(decoder.Next(true).status, KeyDecoder::Status::kEmpty);
  EXPECT_FALSE(decoder.HasBytes());
}

TEST(KeyDecoderTest, EscFollowedByAByteInTimeIsNotEsc) {
  KeyDecoder decoder(TerminalFamily::kXterm);
  decoder.Feed("\033");
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore);
  decoder.Feed("q");
  // The timeout flag is set, but "q" is already there, so the pair is complete and gives Alt-Q.
  // The flag matters just for bytes that do not yet form a key.
  EXPECT_EQ(decoder.Next(true).key, ExtendedKey(16));
  EXPECT_FALSE(decoder.HasBytes());
}

// After the timeout an unfinished key is decided on the bytes there are: one
// key for all of them, so the tail of a sequence is never typed as digits.
TEST(KeyDecoderTest, TimedOutUnfinishedKeysAreOneKey) {
  // A case fits here if every prefix of it is unfinished as well, because the loop expects
  // kNeedMore after each byte. The entries from \xc3 on are UTF-8 characters cut short: two of
  // three bytes, for instance, or three of four.
  const std::vector<KeyCase> cases = {
      {"\033", "\033"},
      {"\033O", ExtendedKey(24)},  // Alt-O
      {"\033[", Unknown()},       {"\033[2", Unknown()},        {"\033[21", Unknown()},
      {"\033[21;5", Unknown()},   {"\033[[", Unknown()},        {"\033O5", Unknown()},
      {"\033\033", Unknown()},    {"\033\033[", Unknown()},     {"\033\033[21", Unknown()},
      {"\033\033O", Unknown()},   {"\033\xc3", Unknown()},      {"\xc3", Unknown()},
      {"\xe2\x94", Unknown()},    {"\xf0\x9f\x98", Unknown()},
  };
  for (const TerminalFamily family : kAllFamilies) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(Printable(c.bytes));
      KeyDecoder decoder(family);
      for (const char byte : c.bytes) {
        decoder.Feed(std::string(1, byte));
        EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore);
      }
      // This single call must use up all the waiting bytes; the kEmpty check after it would catch
      // a leftover such as the "21" of ESC[21.
      const KeyDecoder::Result result = decoder.Next(true);
      EXPECT_EQ(result.status, KeyDecoder::Status::kKey);
      EXPECT_EQ(result.key, c.key);
      EXPECT_EQ(decoder.Next(true).status, KeyDecoder::Status::kEmpty);
    }
  }
}

// --- several keys in one read --------------------------------------------------

struct RunCase {
  TerminalFamily family;
  std::string bytes;
  // In the order typed. The last key must be complete without a timeout, since both tests that use
  // the runs call the decoder without one.
  std::vector<KeyCode> keys;
};

// The runs put plain characters right after sequences, where a wrong boundary would show: in
// ESC[99~21 the unknown key ends at "~", and 2 and 1 are keys of their own. The bytes \xc2\xb1 are
// the UTF-8 plus-minus sign, expected as its code page 437 byte, \xf1.
std::vector<RunCase> Runs() {
  const KeyCode f9 = ExtendedKey(scan::kF1 + 8), f10 = ExtendedKey(scan::kF1 + 9);
  const KeyCode alt_f2 = ExtendedKey(scan::kAltF1 + 1), shift_f1 = ExtendedKey(scan::kShiftF1);
  return {
      {TerminalFamily::kXterm, "12\033[21~", {"1", "2", f10}},
      {TerminalFamily::kXterm, "\033[20~\033[21~", {f9, f10}},
      {TerminalFamily::kXterm, "\033\033OQ5\033[1;2P\x7f", {alt_f2, "5", shift_f1, "\b"}},
      {TerminalFamily::kXterm, "\033[99~21\033a\xc2\xb1\r",
       {Unknown(), "2", "1", ExtendedKey(30), "\xf1", "\r"}},
      {TerminalFamily::kRxvt, "\033\033[12~\033[23~3.", {alt_f2, shift_f1, "3", "."}},
      {TerminalFamily::kLinuxConsole, "\033\t\033[[E\033[25~9",
       {ExtendedKey(scan::kShiftTab), ExtendedKey(scan::kF1 + 4), shift_f1, "9"}},
  };
}

TEST(KeyDecoderTest, KeysTypedAheadComeOneAtATime) {
  for (const RunCase& run : Runs()) {
    SCOPED_TRACE(Printable(run.bytes));
    KeyDecoder decoder(run.family);
    decoder.Feed(run.bytes);
    for (const KeyCode& key : run.keys) {
      const KeyDecoder::Result result = decoder.Next(false);
      EXPECT_EQ(result.status, KeyDecoder::Status::kKey);
      EXPECT_EQ(result.key, key);
    }
    // kEmpty, unlike kNeedMore, also proves that no part of a sequence is left behind.
    EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kEmpty);
  }
}

// Wherever a read ends, the keys are the same.
TEST(KeyDecoderTest, ASplitAnywhereGivesTheSameKeys) {
  for (const RunCase& run : Runs()) {
    // Starting at 1 and stopping before the size keeps both parts non-empty. For the seven bytes
    // of 12 ESC[21~ the splits are 1 to 6; at 4 the first part gives "1" and "2" and leaves ESC[
    // waiting, and the second completes F10.
    for (std::size_t split = 1; split < run.bytes.size(); ++split) {
      const std::string_view bytes = run.bytes;
      SCOPED_TRACE(Printable(bytes.substr(0, split)) + " | " + Printable(bytes.substr(split)));
      KeyDecoder decoder(run.family);
      decoder.Feed(run.bytes.substr(0, split));
      // Draining between the two feeds is essential: without it the decoder would see the whole
      // run at once and the split would test nothing.
      std::vector<KeyCode> keys = test::DrainKeys(decoder);
      decoder.Feed(run.bytes.substr(split));
      // The temporary vector lives until the loop ends, so its keys can be moved out rather than
      // copied.
      for (KeyCode& key : test::DrainKeys(decoder)) keys.push_back(std::move(key));
      EXPECT_EQ(keys, run.keys);
      EXPECT_FALSE(decoder.HasBytes());
    }
  }
}

}  // namespace
}  // namespace tallywick
