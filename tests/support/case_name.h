// Names for the cases of a parameterised test, so that every test name reads
// as words: a case's own `name`, or a text spelled out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tallywick::testing {

// A text as a test name: letters and digits as they stand, a blank between
// two characters as "_" and one at either end as "blank", "+ - * / ." as
// plus, minus, times, over, pt and any other character as x; "" is empty, and
// a name of digits alone starts with "number" (255 is number255).
//   "2 3 +" -> 2_3_plus    " 15" -> blank15    "-32768" -> minus32768
std::string TextName(std::string_view text);

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name`.
struct ByCaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace tallywick::testing
