// The options of a web page's address: "?single-page&equipment-byte=0x6D"
// are the command line "--single-page --equipment-byte=0x6D".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallywick {

// `query` is the address's search part, with or without its leading '?'.
// Each field separated by '&' becomes one argument with "--" before it,
// percent escapes and '+' decoded as in a form.  Empty fields are skipped.
std::vector<std::string> ArgumentsFromQuery(std::string_view query);

// The options a page's address takes, one row each, as the address writes
// them: the page's help lists them (the command line's own help speaks of
// the shell and the terminal, which a page has not).
struct AddressOption {
  std::string_view field;  // "equipment-byte=N": what follows "?" or "&"
  std::string_view help;   // one line
};

inline constexpr std::array<AddressOption, 5> kAddressOptions = {{
    {"equipment-byte=N", "start as a PC with equipment byte N (0-255 or 0x00-0xFF)"},
    {"single-page", "start in single-page mode (as ?equipment-byte=0x6D)"},
    {"keep", "keep the calculator's registers in this browser for the next visit"},
    {"help", "show this help instead of the program"},
    {"version", "show the version instead of the program"},
}};

// What the page shows for ?help.
std::string AddressHelpText();

// The longest search part of an address a page reads, in bytes: far more
// than its options need.
inline constexpr std::size_t kLongestQuery = 1024;

}  // namespace tallywick
