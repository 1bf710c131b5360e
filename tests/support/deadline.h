// How long a test waits for what it expects before it gives up.  Every wait
// polls until then; none sleeps a fixed time.
#pragma once

#include <chrono>

namespace tallywick::testing {

inline constexpr std::chrono::milliseconds kDeadline{10000};

}  // namespace tallywick::testing
