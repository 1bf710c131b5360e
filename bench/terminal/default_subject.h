// Tallywick as the benchmark measures it when no other program is named.
#pragma once

#include <string>

#include "bench/terminal/subject.h"

namespace tallywick::bench {

// The binary the build made, when the build knew it; else empty.
std::string BuiltTallywick();

// Start, title page (ends with its prompt), then: a key to leave the title,
// 5 Enter 3 + 2 * (the calculation other programs are compared on), 4 2,
// and F10 twice (to the conversion screen and back); then clicks beside the
// keys they stand for: 7 + and 7 with a click on "+", F10 and a click on the
// conversion screen's F10 label, a click on the calculator's F10 label and F10.
// Typing 5, 3, the 2 of 42 and each 7 changes only the X field; Esc ends the
// program.
Subject TallywickSubject(const std::string& binary);

}  // namespace tallywick::bench
