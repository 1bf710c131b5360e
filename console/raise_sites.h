// The places in the console that raise, numbered in the console's hundred
// (the fatal error report shows the number as the error line).
#pragma once

namespace tallywick {

enum ConsoleSite : int {
  kSiteSetPages = 200,
  kSiteMoveCursor = 201,
  kSiteSetColours = 202,
  kSiteReadCharAt = 203,
  kSiteFunctionKeyNumber = 204,
  kSiteFunctionKeyText = 205,
  kSiteWriteSpaces = 206,
  kSiteMarkZone = 207,
  kSiteMarkCopyField = 208,
};

}  // namespace tallywick
