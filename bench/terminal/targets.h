// The figures the program should reach. The benchmark prints pass or miss
// next to each; it never fails because of one.
#pragma once

#include <string_view>

namespace tallywick::bench {

inline constexpr double kFirstFrameTargetMs = 20.0;       // median time to the title page
inline constexpr double kIdleCpuTargetMsPerS = 1.0;        // median CPU per idle second
inline constexpr double kOneFieldKeyTargetBytes = 100.0;   // most bytes for a one-field key

inline std::string_view Verdict(bool met) { return met ? "pass" : "miss"; }

// The most bytes each frame of the default script should take: 1.25 times
// the fewest bytes found (each string replayed into a terminal model and
// checked) that turn the screen before the key into the one after, set-up
// included in the first frame, for TERM=xterm-256color at 80x25, without REP
// and with it (where the terminal repeats line-drawing characters).
struct FrameTarget {
  std::string_view key;  // the key's label; "" for the first frame
  int occurrence;        // 2: the key's second frame in the script
  std::string_view what;
  double without_repeat;
  double with_repeat;
};

inline constexpr FrameTarget kFrameTargets[] = {
    {"", 1, "first frame (title)", 1113, 916},
    {"<Space>", 1, "title to calculator", 3506, 1916},
    {"5", 1, "digit starting a number", 8, 8},
    {"2", 2, "digit appended", 2, 2},
    {"4", 1, "digit that lifts X", 16, 16},
    {"<Enter>", 1, "Enter", 17, 17},
    {"+", 1, "+", 17, 17},
    {"*", 1, "*", 15, 15},
    {"3", 2, "F1 3 (store)", 10, 10},
    {"<F9>", 1, "math to logic legend", 185, 185},
    {"<F9>", 2, "logic legend back", 321, 321},
    {"<F10>", 1, "calculator to conversion", 1708, 753},
    {"<F10>", 2, "conversion to calculator", 2785, 1606},
};

// The target of a key's frame (the first frame: key ""), or nullptr.
inline const FrameTarget* FrameTargetFor(std::string_view key, int occurrence) {
  for (const FrameTarget& target : kFrameTargets) {
    if (target.key == key && target.occurrence == occurrence) return &target;
  }
  return nullptr;
}

}  // namespace tallywick::bench
