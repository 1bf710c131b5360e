// Error codes and the one way a fault leaves the routine that found it.
//
// Every fault is thrown as a RaisedError and caught only by the top-level
// dispatcher, which shows its message and resumes at a fixed place (or ends the
// program with a report).  A routine that raises has changed nothing yet: check
// first, then mutate.
//
// This header is the bottom of the program: every module raises through it,
// and it knows none of them.  Each module numbers its own raise sites in a
// header of its own, in its own hundred (numtext 100s, console 200s,
// calculator 300s, conversion 400s, app 500s); the fatal error report shows
// the number as the error line.
#pragma once

#include <cstdint>

namespace tallywick {

using ErrorCode = std::int16_t;

// The codes the program handles; any other code ends the program with a report.
inline constexpr ErrorCode kIllegalOperation = 5;
inline constexpr ErrorCode kOutOfRange = 6;
inline constexpr ErrorCode kDivisionByZero = 11;
inline constexpr ErrorCode kConversionOutOfRange = 206;
inline constexpr ErrorCode kTooFewBinaryDigits = 207;
inline constexpr ErrorCode kOutsideComplementRange = 208;

struct RaisedError {
  ErrorCode code;
  int location;  // a raise site: where the fault was found
};

[[noreturn]] inline void Raise(ErrorCode code, int location) {
  throw RaisedError{code, location};
}

}  // namespace tallywick
