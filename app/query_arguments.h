// The options of a web page's address: "?single-page&equipment-byte=0x6D"
// are the command line "--single-page --equipment-byte=0x6D".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallywick {

// `query` is the address's search part, with or without its leading '?'.
// Each field separated by '&' becomes one argument with "--" before it,
// percent escapes and '+' decoded as in a form.  Empty fields are skipped.
std::vector<std::string> ArgumentsFromQuery(std::string_view query);

}  // namespace tallywick
