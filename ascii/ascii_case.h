// ASCII letter case: "A" to "Z" and "a" to "z" and nothing else.  Every
// text the program folds is ASCII (keys, words, prefixes, digits), so a
// locale's idea of case never takes part.
#pragma once

namespace tallywick {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace tallywick
