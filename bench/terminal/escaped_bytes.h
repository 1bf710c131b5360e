// Terminal output made readable: ESC as \e, other control bytes as \xNN.
#pragma once

#include <string>
#include <string_view>

namespace tallywick::bench {

std::string EscapedBytes(std::string_view bytes);

}  // namespace tallywick::bench
