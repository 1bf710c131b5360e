// The figures the program should reach. The benchmark prints pass or miss
// next to each; it never fails because of one.
#pragma once

#include <string_view>

namespace tallywick::bench {

inline constexpr double kFirstFrameTargetMs = 20.0;       // median time to the title page
inline constexpr double kIdleCpuTargetMsPerS = 1.0;        // median CPU per idle second
inline constexpr double kOneFieldKeyTargetBytes = 100.0;   // most bytes for a one-field key

inline std::string_view Verdict(bool met) { return met ? "pass" : "miss"; }

}  // namespace tallywick::bench
