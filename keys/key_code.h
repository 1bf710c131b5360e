// KeyCode: a key as PollKey returns it.
//   ""            no key waiting
//   one char      an ordinary key, its code page 437 code ("7", "+", 13 Enter, 27 Esc)
//   "\0" + scan   a key without a character: NUL followed by its PC scan code
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallywick {

using KeyCode = std::string;

// PC scan codes of the keys the program knows.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;        // F1..F10 are 59..68
inline constexpr std::uint8_t kShiftF1 = 84;   // Shift-F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;    // Ctrl-F1..F10 are 94..103
inline constexpr std::uint8_t kAltF1 = 104;    // Alt-F1..F10 are 104..113
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
// A key the terminal sent that has no PC scan code of its own.
inline constexpr std::uint8_t kUnknown = 255;
}  // namespace scan

// Character codes of the ordinary keys the program acts on.
namespace keychar {
inline constexpr char kCtrlC = 3;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
}  // namespace keychar

inline KeyCode ExtendedKey(std::uint8_t scan_code) {
  return KeyCode{'\0', static_cast<char>(scan_code)};
}
inline KeyCode CharacterKey(char c) { return KeyCode(1, c); }

// The scan code of function key n (1..10) in the run that starts at
// first_scan: plain (kF1), with Shift, with Ctrl or with Alt.
constexpr std::uint8_t FunctionKeyScan(std::uint8_t first_scan, int n) {
  return static_cast<std::uint8_t>(first_scan + n - 1);
}

// Function key n (1..10) plain, with Shift, with Ctrl and with Alt.
inline KeyCode FunctionKeyCode(std::uint8_t first_scan, int n) { return ExtendedKey(FunctionKeyScan(first_scan, n)); }
inline KeyCode FKey(int n) { return FunctionKeyCode(scan::kF1, n); }
inline KeyCode ShiftFKey(int n) { return FunctionKeyCode(scan::kShiftF1, n); }
inline KeyCode CtrlFKey(int n) { return FunctionKeyCode(scan::kCtrlF1, n); }
inline KeyCode AltFKey(int n) { return FunctionKeyCode(scan::kAltF1, n); }

inline bool IsExtendedKey(std::string_view key) { return key.size() == 2 && key[0] == '\0'; }
inline std::uint8_t ScanCodeOf(std::string_view key) {
  return IsExtendedKey(key) ? static_cast<std::uint8_t>(key[1]) : 0;
}

// A KeyCode as people write it: "49" for the key "1", "0;59" for F1.
inline std::string KeyNotation(std::string_view key) {
  if (IsExtendedKey(key)) return "0;" + std::to_string(ScanCodeOf(key));
  return key.empty() ? std::string() : std::to_string(static_cast<unsigned char>(key[0]));
}

// The function key (1..10) a KeyCode is a press of, with or without Shift,
// Ctrl or Alt; 0 for every other key.
inline int FunctionKeyNumber(std::string_view key) {
  if (!IsExtendedKey(key)) return 0;
  const int s = ScanCodeOf(key);
  if (s >= scan::kF1 && s < scan::kF1 + 10) return s - scan::kF1 + 1;
  if (s >= scan::kShiftF1 && s < scan::kAltF1 + 10) return (s - scan::kShiftF1) % 10 + 1;
  return 0;
}

}  // namespace tallywick
