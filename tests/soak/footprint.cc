/*
 * Folds each reading of stack address and heap use into running extremes, with the warm-up kept
 * apart from the samples after it.
 */
#include "tests/soak/footprint.h"

#include <malloc.h>

#include <algorithm>

namespace tallywick::soak {

void Footprint::Sample() {
  const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  const struct mallinfo2 info = mallinfo2();
  const std::size_t heap = info.uordblks + info.hblkhd;  // in the arena and mapped on its own
  heap_last_ = heap;
  if (samples_++ < warm_up_samples_) {
    warm_lowest_ = std::min(warm_lowest_, depth);
    warm_highest_ = std::max(warm_highest_, depth);
    // Overwritten until the warm-up ends, so its last sample becomes the baseline.
    heap_at_warm_up_ = heap;
    return;
  }
  if (first_later_ == 0) first_later_ = depth;
  later_lowest_ = std::min(later_lowest_, depth);
  later_highest_ = std::max(later_highest_, depth);
  // Subtracts the smaller address from the larger, as an unsigned difference would otherwise wrap.
  max_depth_change_ = std::max(max_depth_change_, depth > first_later_ ? depth - first_later_ : first_later_ - depth);
  heap_peak_later_ = std::max(heap_peak_later_, heap);
}

}  // namespace tallywick::soak
