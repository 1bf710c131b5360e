// The code page 437 characters the screens draw with, by name: the single
// and double box-drawing lines and the symbols of the key legends.
#pragma once

namespace tallywick::cp437 {

// Single lines.
inline constexpr char kVertical = '\xB3';     // 179 │
inline constexpr char kTeeLeft = '\xB4';      // 180 ┤
inline constexpr char kTopRight = '\xBF';     // 191 ┐
inline constexpr char kBottomLeft = '\xC0';   // 192 └
inline constexpr char kTeeUp = '\xC1';        // 193 ┴
inline constexpr char kTeeDown = '\xC2';      // 194 ┬
inline constexpr char kTeeRight = '\xC3';     // 195 ├
inline constexpr char kHorizontal = '\xC4';   // 196 ─
inline constexpr char kCross = '\xC5';        // 197 ┼
inline constexpr char kBottomRight = '\xD9';  // 217 ┘
inline constexpr char kTopLeft = '\xDA';      // 218 ┌

// Double lines.
inline constexpr char kDoubleTopRight = '\xBB';     // 187 ╗
inline constexpr char kDoubleVertical = '\xBA';     // 186 ║
inline constexpr char kDoubleBottomRight = '\xBC';  // 188 ╝
inline constexpr char kDoubleBottomLeft = '\xC8';   // 200 ╚
inline constexpr char kDoubleTopLeft = '\xC9';      // 201 ╔
inline constexpr char kDoubleHorizontal = '\xCD';   // 205 ═

// Symbols.
inline constexpr char kRightTriangle = '\x10';  // 16 ►
inline constexpr char kLeftTriangle = '\x11';   // 17 ◄
inline constexpr char kUpArrow = '\x18';        // 24 ↑
inline constexpr char kRightArrow = '\x1A';     // 26 →
inline constexpr char kLeftArrow = '\x1B';      // 27 ←
inline constexpr char kPlusMinus = '\xF1';      // 241 ±
inline constexpr char kSquareRoot = '\xFB';     // 251 √
inline constexpr char kSuperscriptN = '\xFC';   // 252 ⁿ
inline constexpr char kSquared = '\xFD';        // 253 ²

}  // namespace tallywick::cp437
