// The places in the conversion screen that raise, numbered in its hundred
// (the fatal error report shows the number as the error line).
#pragma once

namespace tallywick {

enum ConversionSite : int {
  kSiteConvertFromDecimal = 400,
  kSiteConvertFromBinary = 401,
  kSiteConvertFromOctal = 402,
  kSiteToggleComplement = 403,
};

}  // namespace tallywick
