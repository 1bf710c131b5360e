// The five messages of the error trap, each with one blank before and after
// its words, indexed by MessageIndex.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallywick {

// MessageIndex: the row of ErrorMessage a handled error shows.
enum MessageIndex : std::size_t {
  kDivisionByZeroMessage = 0,
  kIllegalOperationMessage = 1,
  kOutOfRangeMessage = 2,
  kTooFewDigitsMessage = 3,
  kComplementRangeMessage = 4,
};

inline constexpr std::array<std::string_view, 5> ErrorMessage = {
    " Division by Zero ",
    " Illegal Operation ",
    " Out of Range ",
    " Too Few Digits (Enter in groups of four) ",
    " Out of 2's Complement Range -32768 to 32767 ",
};

// The code a failure that is not a raised error (an exception from the
// library, say) is reported with.  No routine raises it, so it always ends
// the program with the fatal report.
inline constexpr std::int16_t kUnexpectedFailure = 255;

}  // namespace tallywick
