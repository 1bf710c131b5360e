// Tallywick as the benchmark measures it when no other program is named.
#pragma once

#include <string>

#include "bench/terminal/subject.h"

namespace tallywick::bench {

// The binary the build made, when the build knew it; else empty.
std::string BuiltTallywick();

// Start, title page (ends with its prompt), then: a key to leave the title,
// 5 Enter 3 + 2 * (the calculation other programs are compared on), 4 2,
// and F10 twice (to the conversion screen and back). Typing 5, 3 and the 2
// of 42 changes only the X field; Esc ends the program.
Subject TallywickSubject(const std::string& binary);

}  // namespace tallywick::bench
