// The program's version, as --version, the title page and the manual show it.
#pragma once

#include <string_view>

namespace tallywick {

inline constexpr std::string_view kVersion = "0.1.0";

}  // namespace tallywick
