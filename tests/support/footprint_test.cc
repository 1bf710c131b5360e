// The footprint measures what it claims in every build, the sanitizer's too:
// a kilobyte kept after the warm-up shows as growth, and a wait deeper than
// the warm-up's shows as outside its range.
#include "tests/support/footprint.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tallywick::testing {
namespace {

// Keeps the compiler from dropping an allocation it can see is unused.
void Escape(void* pointer) { asm volatile("" : : "r"(pointer) : "memory"); }

[[gnu::noinline]] void SampleDeeper(Footprint& footprint, int frames) {
  volatile char frame[256] = {};
  Escape(const_cast<char*>(frame));
  if (frames > 0) {
    SampleDeeper(footprint, frames - 1);
  } else {
    footprint.Sample();
  }
}

TEST(FootprintTest, AKilobyteKeptAfterTheWarmUpIsGrowth) {
  Footprint footprint(2);
  footprint.Sample();
  footprint.Sample();
  footprint.Sample();
  EXPECT_EQ(footprint.HeapGrowth(), 0u);

  void* kept = std::malloc(1024);
  Escape(kept);
  footprint.Sample();
  std::free(kept);  // measured; freed so that the leak checker stays quiet
  EXPECT_GE(footprint.HeapGrowth(), 1024u);
  EXPECT_GE(footprint.HeapPeakLater(), footprint.HeapAtWarmUp() + 1024);
}

TEST(FootprintTest, AWaitDeeperThanTheWarmUpIsOutsideItsRange) {
  Footprint footprint(1);
  SampleDeeper(footprint, 0);
  SampleDeeper(footprint, 0);
  EXPECT_EQ(footprint.DepthsOutsideWarmUp(), 0);
  SampleDeeper(footprint, 3);
  EXPECT_EQ(footprint.DepthsOutsideWarmUp(), 1);
  EXPECT_LT(footprint.LaterLowest(), footprint.WarmUpLowest());
  EXPECT_GT(footprint.MaxDepthChange(), 0u);
}

}  // namespace
}  // namespace tallywick::testing
