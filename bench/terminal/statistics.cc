/*
 * Sorts its own copy of the values and picks the figures by position.
 */
#include "bench/terminal/statistics.h"

#include <algorithm>
#include <cmath>

namespace tallywick::bench {

std::optional<Summary> Summarise(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  Summary summary;
  summary.count = n;
  summary.min = values.front();
  summary.max = values.back();
  summary.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
  // Ranks count from 1: 20 values give rank 18, index 17; 5 values give 4.5, rank 5, the maximum.
  summary.p90 = values[std::max<std::size_t>(rank, 1) - 1];
  return summary;
}

}  // namespace tallywick::bench
