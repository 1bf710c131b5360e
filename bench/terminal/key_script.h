// Key scripts: the keys a benchmark run types, written as words.
//
// A script is a list of keys separated by blanks. A key is one printable
// character ("5", "+", "*"), a name (Enter, Esc, Space, Tab, BTab, BSpace,
// Delete, Up, Down, Left, Right, Home, End, PgUp, PgDn, Insert, F1 to F12,
// C-a to C-z), hex:1b5b41 for raw bytes, or click:ROW,COL for a left-button
// click (an SGR press and release) on that cell. A leading "@" marks a key
// that changes one field of the screen (the bytes target applies to it); "@"
// itself is the name At.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallywick::bench {

struct KeyStep {
  std::string label;  // as written, without the "@"
  std::string bytes;  // what an xterm sends for it
  bool one_field = false;
};

// Throws std::invalid_argument naming the word it does not know.
std::vector<KeyStep> ParseKeyScript(std::string_view script);

// A single key of a script, as above.
KeyStep ParseKey(std::string_view word);

}  // namespace tallywick::bench
