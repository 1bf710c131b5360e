// Helpers shared by the numtext tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "numtext/numtext.h"

namespace tallywick::testing {

inline Double Num(std::string_view text) { return ReadNumber(text); }
inline Double Int(std::int64_t value) { return Double::FromInteger(value); }
inline Single Sgl(std::string_view text) { return ToSingle(ReadNumber(text)); }

// The largest and smallest magnitudes: (1 - 2^-56) * 2^127 and 2^-128.
inline Double LargestDouble() { return Double::FromParts(false, (std::uint64_t{1} << 56) - 1, 71); }
inline Double SmallestDouble() { return Double::FromParts(false, std::uint64_t{1} << 55, -183); }

// Runs `operation`, which must raise; returns what it raised.
template <typename Operation>
RaisedError Raised(Operation operation) {
  try {
    operation();
  } catch (const RaisedError& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was raised";
  return {0, 0};
}

// The expression raises `expected_code` at `expected_site`.
#define EXPECT_RAISES(expected_code, expected_site, expression)                   \
  do {                                                                            \
    const ::tallywick::RaisedError raised_ =                                      \
        ::tallywick::testing::Raised([&] { (void)(expression); });                \
    EXPECT_EQ(raised_.code, (expected_code)) << #expression;                      \
    EXPECT_EQ(raised_.location, (expected_site)) << #expression;                  \
  } while (false)

}  // namespace tallywick::testing
