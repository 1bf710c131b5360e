// Key scripts: the keys a benchmark run types.
//
// A script is written in the key-script dialect of the tests
// (tests/support/key_script.h), blanks between keys only for reading: a
// character ("5", "+", "*"), a name in angle brackets ("<Enter>", "<Esc>",
// "<Space>", "<Tab>", "<Shift-Tab>", "<Backspace>", "<Delete>", "<Up>",
// "<Home>", "<PageUp>", "<Insert>", "<F1>" to "<F12>", "<Shift-F2>",
// "<Ctrl-F3>", "<Alt-F4>", "<Ctrl-C>") or "<char N>" for the byte N (a
// control key: "<char 1>" is Ctrl-A). An "@" right before a key marks a key
// that changes one field of the screen (the bytes target applies to it); an
// "@" with a blank after it is the key @. Each key is sent as the bytes an
// xterm sends for it. "<click ROW,COL>" is a left-button click on that cell
// (an SGR press and release).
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

// Throws std::invalid_argument naming what it cannot read.
std::vector<KeyStep> ParseKeyScript(std::string_view script);

// A script of a single key, as above.
KeyStep ParseKey(std::string_view word);

}  // namespace tallywick::bench
