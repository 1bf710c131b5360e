// Error codes and the one way a fault leaves the routine that found it.
//
// Every fault is thrown as a RaisedError and caught only by the top-level
// dispatcher, which shows its message and resumes at a fixed place (or ends the
// program with a report).  A routine that raises has changed nothing yet: check
// first, then mutate.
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
  int location;  // a RaiseSite: where the fault was found
};

// Every place that can raise has a fixed number, which the fatal error report
// shows as the error line.  One table for the whole program; each module keeps
// to its own hundred.
enum RaiseSite : int {
  // numtext: the number engine
  kSiteAdd = 100,
  kSiteSubtract = 101,
  kSiteMultiply = 102,
  kSiteDivide = 103,
  kSiteFromParts = 104,
  kSiteReadNumber = 105,
  kSiteToSingle = 106,
  kSiteToInt16 = 107,
  kSiteHexDigits = 108,
  kSiteOctalDigits = 109,
  kSiteFormatNumber = 110,
  kSiteSquareRoot = 111,
  kSitePower = 112,
  kSitePowerZeroBase = 113,
  kSitePowerNegativeBase = 114,

  // console
  kSiteSetPages = 200,
  kSiteMoveCursor = 201,
  kSiteSetColours = 202,
  kSiteReadCharAt = 203,
  kSiteFunctionKeyNumber = 204,
  kSiteFunctionKeyText = 205,
  kSiteWriteSpaces = 206,
  kSiteMarkZone = 207,

  // calculator (300-399)
  kSiteCalculatorFirst = 300,
  kSiteDivideByZeroX = 301,     // Divide or Reciprocal with X = 0
  kSiteRootZero = 302,          // Root with X = 0
  kSiteMemoryDivide = 303,      // memory division with X = 0

  // conversion (400-499)
  kSiteConvertFromDecimal = 400,
  kSiteConvertFromBinary = 401,
  kSiteConvertFromOctal = 402,
  kSiteToggleComplement = 403,

  // app
  kSiteUnexpectedFailure = 500,  // an exception that is not a RaisedError
};

[[noreturn]] inline void Raise(ErrorCode code, int location) {
  throw RaisedError{code, location};
}

}  // namespace tallywick
