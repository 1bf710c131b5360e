// The stack depth and the heap in use, sampled at every wait of the program.
//
// The depth is the frame address of the sampling function, so it differs
// between the places that wait (the calculator's entry, its memory prompt,
// the conversion menu and entries) by a few frames.  Flat means: after the
// warm-up no wait is deeper or shallower than any wait of the warm-up, and
// the heap in use never grows by more than a small slack over its value at
// the end of the warm-up.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tallywick::soak {

class Footprint {
 public:
  explicit Footprint(long warm_up_samples) : warm_up_samples_(warm_up_samples) {}

  // Call from the wait hook itself, so that the depth is that of the wait.
  [[gnu::noinline]] void Sample();

  long Samples() const { return samples_; }
  // Stack addresses seen in the warm-up and after it.
  std::uintptr_t WarmUpLowest() const { return warm_lowest_; }
  std::uintptr_t WarmUpHighest() const { return warm_highest_; }
  std::uintptr_t LaterLowest() const { return later_lowest_; }
  std::uintptr_t LaterHighest() const { return later_highest_; }
  // Largest distance from the first depth after the warm-up, in bytes.
  std::uintptr_t MaxDepthChange() const { return max_depth_change_; }
  // Heap in use: at the end of the warm-up, the most after it, and at the last sample.
  std::size_t HeapAtWarmUp() const { return heap_at_warm_up_; }
  std::size_t HeapPeakLater() const { return heap_peak_later_; }
  std::size_t HeapLast() const { return heap_last_; }

 private:
  long warm_up_samples_;
  long samples_ = 0;
  std::uintptr_t warm_lowest_ = UINTPTR_MAX, warm_highest_ = 0;
  std::uintptr_t later_lowest_ = UINTPTR_MAX, later_highest_ = 0;
  std::uintptr_t first_later_ = 0, max_depth_change_ = 0;
  std::size_t heap_at_warm_up_ = 0, heap_peak_later_ = 0, heap_last_ = 0;
};

}  // namespace tallywick::soak
