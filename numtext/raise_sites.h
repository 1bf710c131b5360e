// The places in the number engine that raise, numbered in numtext's hundred
// (the fatal error report shows the number as the error line).
#pragma once

namespace tallywick {

enum NumtextSite : int {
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
};

}  // namespace tallywick
