/*
 * Takes one stack depth and one heap figure per call of Sample(). The first calls, as many as the
 * constructor was given, set the range of depths and the heap level. Each later call is held
 * against that range and against the first depth after it.
 */
#include "tests/support/footprint.h"

#include <malloc.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define TALLYWICK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYWICK_ASAN 1
#endif
#endif

#ifdef TALLYWICK_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// The sanitizer runtime's own count; gcc's packages ship the runtime but not
// always its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

namespace tallywick::testing {

std::size_t HeapInUse() {
#ifdef TALLYWICK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // in the arena and mapped on its own
#endif
}

void Footprint::Sample() {
  const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  const std::size_t heap = HeapInUse();
  heap_last_ = heap;
  // With a warm-up of 2, samples 1 and 2 land here and the third goes below; heap_at_warm_up_ is
  // overwritten each time, so it ends as the last one's.
  if (samples_++ < warm_up_samples_) {
    warm_lowest_ = std::min(warm_lowest_, depth);
    warm_highest_ = std::max(warm_highest_, depth);
    heap_peak_warm_up_ = std::max(heap_peak_warm_up_, heap);
    heap_at_warm_up_ = heap;
    return;
  }
  if (first_later_ == 0) first_later_ = depth;
  later_lowest_ = std::min(later_lowest_, depth);
  later_highest_ = std::max(later_highest_, depth);
  if (depth < warm_lowest_ || depth > warm_highest_) ++depths_outside_;
  // The addresses are unsigned, so the smaller is taken from the larger; a plain difference would
  // wrap.
  max_depth_change_ = std::max(max_depth_change_, depth > first_later_ ? depth - first_later_ : first_later_ - depth);
  heap_peak_later_ = std::max(heap_peak_later_, heap);
}

}  // namespace tallywick::testing
