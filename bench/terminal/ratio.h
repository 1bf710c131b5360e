// How the first program of a run compares with another on a figure where
// less is better (time, bytes, CPU, memory): the ratio of the medians.
#pragma once

#include <optional>
#include <string_view>

#include "bench/terminal/statistics.h"

namespace tallywick::bench {

// mine / theirs; 1 when both are 0, infinity when only theirs is 0;
// nothing when either figure is missing.
std::optional<double> MedianRatio(const std::optional<Summary>& mine, const std::optional<Summary>& theirs);

// "ahead" below 1, "behind" above, "even" at 1.
std::string_view Standing(double ratio);

}  // namespace tallywick::bench
