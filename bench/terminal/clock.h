// The one clock every measurement of the pseudo-terminal benchmark uses.
#pragma once

#include <chrono>

namespace tallywick::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace tallywick::bench
