/*
 * Compares two programs by the quotient of their medians and puts the result into a word.
 */
#include "bench/terminal/ratio.h"

#include <limits>

namespace tallywick::bench {

std::optional<double> MedianRatio(const std::optional<Summary>& mine, const std::optional<Summary>& theirs) {
  if (!mine || !theirs) return std::nullopt;
  // Settled before the division, since 0/0 would give NaN, which Standing would call "even".
  if (theirs->median == 0) return mine->median == 0 ? 1.0 : std::numeric_limits<double>::infinity();
  return mine->median / theirs->median;
}

std::string_view Standing(double ratio) {
  if (ratio < 1) return "ahead";
  if (ratio > 1) return "behind";
  return "even";
}

}  // namespace tallywick::bench
