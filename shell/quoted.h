// A word or value as a message shows it: in quotes, with every byte that is
// not printable ASCII written as \xNN, so that no control character of a
// line reaches the terminal behind standard error.
#pragma once

#include <string>
#include <string_view>

namespace tallywick {

// "'12a3'", "'1\x1b[2J'".
std::string Quoted(std::string_view text);

}  // namespace tallywick
