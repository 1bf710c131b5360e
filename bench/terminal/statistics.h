// Median, extremes and spread of a set of measurements.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tallywick::bench {

struct Summary {
  double median = 0;
  double min = 0;
  double max = 0;
  double p90 = 0;
  std::size_t count = 0;
};

// Nothing for an empty set.
std::optional<Summary> Summarise(std::vector<double> values);

}  // namespace tallywick::bench
