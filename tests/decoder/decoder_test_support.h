// Shared checks of the key decoder tests: feed bytes, collect the keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keys/key_code.h"
#include "keys/key_decoder.h"

namespace tallywick::test {

inline KeyCode Unknown() { return ExtendedKey(scan::kUnknown); }

// "ESC[21~" for "\033[21~", bytes outside ASCII as \xNN: for failure messages.
std::string Printable(std::string_view bytes);

// Keys decoded while no timeout has passed, until the decoder stops giving them.
std::vector<KeyCode> DrainKeys(KeyDecoder& decoder);

// Expects `bytes` to be exactly one key, `expected`: fed at once (and followed
// by another key, which must come next), and fed one byte at a time, every
// byte but the last asking for more.
void ExpectOneKey(TerminalFamily family, std::string_view bytes, const KeyCode& expected);

}  // namespace tallywick::test
