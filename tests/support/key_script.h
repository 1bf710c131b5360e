// A key script: the keys a user types, written as text, for the tests, the
// pictures and the benchmark alike.  Each key is one character ("5", "+",
// ".") or a name in angle brackets ("<Enter>", "<F9>", "<Shift-F2>",
// "<Alt-F3>", "<Ctrl-F3>", "<Shift-Tab>", "<Space>", "<lt>" for "<" itself);
// "<scan N>" is the extended key of scan code N and "<char N>" the character
// of code N, for keys with no name.  Blanks between keys are only for
// reading.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "keys/key_code.h"

namespace tallywick::testing {

struct KeyScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The keys of `script`, in order; throws KeyScriptError for an unknown name,
// a code out of range or an unclosed "<".
std::vector<KeyCode> ParseKeyScript(std::string_view script);

// The same, each key with its text as it stands in the script (a view into
// `script`, which must outlive it).
struct ScriptKey {
  KeyCode key;
  std::string_view text;
};
std::vector<ScriptKey> ReadKeyScript(std::string_view script);

// How a key is written in a script: "7", "<Enter>", "<Shift-F2>".  A key that
// has no script form is shown as "<char N>" or "<scan N>".
std::string KeyName(const KeyCode& key);

}  // namespace tallywick::testing
