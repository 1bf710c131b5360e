/*
 * Turns script text into keys and keys back into script text. Both directions use one table of
 * names, built on first use: reading looks a bracketed name up there and then tries the "scan N"
 * and "char N" forms, while KeyName searches the same table by key before it falls back to a bare
 * character or a code. ParseKeyScript is ReadKeyScript with the texts dropped, so both refuse the
 * same mistakes.
 */
#include "tests/support/key_script.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace tallywick::testing {
namespace {

struct NamedKey {
  std::string name;
  KeyCode key;
};

// The names of the keys that are not one printable character.
std::vector<NamedKey> BuildNameTable() {
  std::vector<NamedKey> names = {
      {"Enter", CharacterKey(keychar::kEnter)},
      {"Esc", CharacterKey(keychar::kEscape)},
      {"Tab", CharacterKey(keychar::kTab)},
      {"Backspace", CharacterKey(keychar::kBackspace)},
      {"Ctrl-C", CharacterKey(keychar::kCtrlC)},
      {"Space", CharacterKey(' ')},
      {"lt", CharacterKey('<')},
      {"Shift-Tab", ExtendedKey(scan::kShiftTab)},
      {"Delete", ExtendedKey(scan::kDelete)},
      {"Insert", ExtendedKey(scan::kInsert)},
      {"Home", ExtendedKey(scan::kHome)},
      {"End", ExtendedKey(scan::kEnd)},
      {"PageUp", ExtendedKey(scan::kPageUp)},
      {"PageDown", ExtendedKey(scan::kPageDown)},
      {"Up", ExtendedKey(scan::kUp)},
      {"Down", ExtendedKey(scan::kDown)},
      {"Left", ExtendedKey(scan::kLeft)},
      {"Right", ExtendedKey(scan::kRight)},
      {"F11", ExtendedKey(scan::kF11)},
      {"F12", ExtendedKey(scan::kF12)},
  };
  // F1 to F10 alone and with Shift, Ctrl and Alt.
  constexpr std::array<std::string_view, 4> kPrefixes = {"", "Shift-", "Ctrl-", "Alt-"};
  // In the order of kPrefixes, since one index m picks from both. Each group of ten has
  // consecutive codes: F1 is 59, so F10 is 59 + 10 - 1 = 68.
  constexpr std::array<std::uint8_t, 4> kFirstScan = {scan::kF1, scan::kShiftF1, scan::kCtrlF1, scan::kAltF1};
  for (std::size_t m = 0; m < kPrefixes.size(); ++m) {
    for (int n = 1; n <= 10; ++n) {
      names.push_back({std::string(kPrefixes[m]) + "F" + std::to_string(n),
                       ExtendedKey(static_cast<std::uint8_t>(kFirstScan[m] + n - 1))});
    }
  }
  return names;
}

const std::vector<NamedKey>& NameTable() {
  static const std::vector<NamedKey> table = BuildNameTable();
  return table;
}

// "<scan N>" and "<char N>": a key by its code, N from 0 to 255.
std::optional<KeyCode> KeyByCode(std::string_view name) {
  for (const std::string_view form : {"scan ", "char "}) {
    if (!name.starts_with(form)) continue;
    const std::string_view digits = name.substr(form.size());
    unsigned code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // from_chars stops at the first character that is no digit, so "7x" leaves end short of the
    // text; the test on 255 comes before the narrowing below, which would turn 256 into 0.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code > 255) {
      return std::nullopt;
    }
    const auto byte = static_cast<std::uint8_t>(code);
    return form == "scan " ? ExtendedKey(byte) : CharacterKey(static_cast<char>(byte));
  }
  return std::nullopt;
}

std::optional<KeyCode> KeyNamed(std::string_view name) {
  for (const NamedKey& entry : NameTable()) {
    if (entry.name == name) return entry.key;
  }
  return KeyByCode(name);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::vector<ScriptKey> ReadKeyScript(std::string_view script) {
  std::vector<ScriptKey> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (IsBlank(c)) continue;
    if (c != '<') {
      keys.push_back({CharacterKey(c), script.substr(i, 1)});
      continue;
    }
    // The first '>' ends the name, so "<lt>>" is the named key and then a plain '>'. Blanks inside
    // the brackets belong to the name, as "<scan 72>" needs.
    const std::size_t end = script.find('>', i + 1);
    if (end == std::string_view::npos) throw KeyScriptError("unclosed '<' in the key script");
    const std::string_view name = script.substr(i + 1, end - i - 1);
    const std::optional<KeyCode> key = KeyNamed(name);
    if (!key) throw KeyScriptError("unknown key name <" + std::string(name) + ">");
    keys.push_back({*key, script.substr(i, end + 1 - i)});
    // Leaves i on the '>'; the loop's own step then moves past it.
    i = end;
  }
  return keys;
}

std::vector<KeyCode> ParseKeyScript(std::string_view script) {
  std::vector<KeyCode> keys;
  for (const ScriptKey& key : ReadKeyScript(script)) keys.push_back(key.key);
  return keys;
}

std::string KeyName(const KeyCode& key) {
  for (const NamedKey& entry : NameTable()) {
    if (entry.key == key) return "<" + entry.name + ">";
  }
  // '<' never gets here, as the table has already given "<lt>"; a bare one would read back as the
  // start of a name. A blank is excluded because the reader skips it.
  if (key.size() == 1 && key[0] > ' ' && key[0] < 127) return key;
  if (IsExtendedKey(key)) return "<scan " + std::to_string(ScanCodeOf(key)) + ">";
  std::string codes;
  // Through unsigned char, so that byte 0xFF is written as 255 and not as a negative number the
  // reader would refuse.
  for (char c : key) codes += (codes.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(c));
  return "<char " + codes + ">";
}

}  // namespace tallywick::testing
