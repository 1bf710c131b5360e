// The 16 text colours of a VGA display, as SVG colours.
#pragma once

#include <array>
#include <string_view>

namespace tallywick {

inline constexpr std::array<std::string_view, 16> kVgaPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA",  // black, blue, green, cyan
    "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",  // red, magenta, brown, light grey
    "#555555", "#5555FF", "#55FF55", "#55FFFF",  // dark grey and the bright forms
    "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",  // ... up to bright white
};

}  // namespace tallywick
