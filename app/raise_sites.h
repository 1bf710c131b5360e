// The places in the program's top layer that raise, numbered in its hundred
// (the fatal error report shows the number as the error line).
#pragma once

namespace tallywick {

enum AppSite : int {
  kSiteUnexpectedFailure = 500,  // an exception that is not a RaisedError
};

}  // namespace tallywick
