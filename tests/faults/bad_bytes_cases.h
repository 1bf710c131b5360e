// The bad inputs both bad-byte tests send, one row each.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/faults/byte_sources.h"
#include "tests/faults/key_oracle.h"

namespace tallywick::testing {

struct BadBytesCase {
  const char* name;
  PieceSource source;
  std::size_t size;
  std::uint32_t seed;
};

inline void PrintTo(const BadBytesCase& c, std::ostream* os) { *os << c.name; }

// Each generated with a fixed seed, none ending in a lone ESC or any other
// unfinished key (a lone ESC would end the program; the ESC that begins an
// unknown sequence always has the rest of it behind).
inline constexpr BadBytesCase kBadBytesCases[] = {
    {"MalformedCsi", MalformedCsi, 16 * 1024, 101},
    {"MalformedSs3", MalformedSs3, 8 * 1024, 102},
    {"StrayEscapes", StrayEscapes, 8 * 1024, 103},
    {"EightBitBytes", EightBitBytes, 8 * 1024, 104},
    {"InvalidUtf8", InvalidUtf8, 8 * 1024, 105},
    {"ValidUtf8", ValidUtf8, 8 * 1024, 106},
    {"RandomBytes", RandomBytes, 16 * 1024, 107},
    {"Paste1MB", PastedWord, 1024 * 1024, 108},
};

// The name of a (case, place) test: "InvalidUtf8_Conversion".
inline std::string BadBytesTestName(
    const ::testing::TestParamInfo<std::tuple<BadBytesCase, Place>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Place::kCalculator ? "_Calculator" : "_Conversion");
}

}  // namespace tallywick::testing
