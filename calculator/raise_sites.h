// The places in the calculator that raise, numbered in the calculator's
// hundred (the fatal error report shows the number as the error line).
#pragma once

namespace tallywick {

enum CalculatorSite : int {
  kSiteDivideByZeroX = 301,     // Divide or Reciprocal with X = 0
  kSiteRootZero = 302,          // Root with X = 0
  kSiteMemoryDivide = 303,      // memory division with X = 0
};

}  // namespace tallywick
