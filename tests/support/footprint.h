// The stack depth and the heap in use, sampled at every wait of a program.
//
// The depth is the frame address of Sample() itself, so call it from the
// wait hook: the places that wait (the calculator's entry, its memory
// prompt, the conversion menu and entries) differ by a few frames.  The
// samples of the warm-up set the range; after it, flat means no wait deeper
// or shallower than the waits of the warm-up, and a heap that does not grow
// beyond what the warm-up needed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallywick::testing {

// Bytes handed out by the allocator and not yet given back.  Under
// AddressSanitizer its own allocator's count (the C library's figures are
// then all but zero), else the C library's arena plus its mapped blocks.
std::size_t HeapInUse();

class Footprint {
 public:
  explicit Footprint(long warm_up_samples) : warm_up_samples_(warm_up_samples) {}

  [[gnu::noinline]] void Sample();

  long Samples() const { return samples_; }

  // Stack addresses seen in the warm-up and after it.
  std::uintptr_t WarmUpLowest() const { return warm_lowest_; }
  std::uintptr_t WarmUpHighest() const { return warm_highest_; }
  std::uintptr_t LaterLowest() const { return later_lowest_; }
  std::uintptr_t LaterHighest() const { return later_highest_; }
  // Samples after the warm-up outside the warm-up's range of depths.
  long DepthsOutsideWarmUp() const { return depths_outside_; }
  // Largest distance from the first depth after the warm-up, in bytes.
  std::uintptr_t MaxDepthChange() const { return max_depth_change_; }

  // Heap in use: the most in the warm-up, at its last sample, the most
  // after it, and at the last sample.
  std::size_t HeapPeakInWarmUp() const { return heap_peak_warm_up_; }
  std::size_t HeapAtWarmUp() const { return heap_at_warm_up_; }
  std::size_t HeapPeakLater() const { return heap_peak_later_; }
  std::size_t HeapLast() const { return heap_last_; }
  // How far the heap grew after the warm-up beyond its most in the warm-up
  // (0 when it never did).
  std::size_t HeapGrowth() const {
    return heap_peak_later_ > heap_peak_warm_up_ ? heap_peak_later_ - heap_peak_warm_up_ : 0;
  }

 private:
  long warm_up_samples_;
  long samples_ = 0;
  std::uintptr_t warm_lowest_ = UINTPTR_MAX, warm_highest_ = 0;
  std::uintptr_t later_lowest_ = UINTPTR_MAX, later_highest_ = 0;
  std::uintptr_t first_later_ = 0, max_depth_change_ = 0;
  long depths_outside_ = 0;
  std::size_t heap_peak_warm_up_ = 0, heap_at_warm_up_ = 0, heap_peak_later_ = 0, heap_last_ = 0;
};

}  // namespace tallywick::testing
