// The plain form of a value: the text other programs read as a number.  The
// screens show a number in their own notation (" .5", "1.844674407370955D+19",
// "1,048,575.", "0001 1111"); the shell's --plain, copying a field out of the
// terminal and out of the web page all give this form instead, from the same
// digits.
#pragma once

#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace tallywick {

// A register's value as a decimal literal that awk, Python's float() and C's
// strtod read: the 16 significant digits of NumberText, a "0" before a
// leading point and "e" for the exponent letter ("0.6666666666666667",
// "1.844674407370955e+19", "-5", "16", "0").
std::string PlainNumber(Double value);

// A result field of the conversion screen as it is shown, in plain form:
// without the blanks around it, the thousands separators, the blanks between
// binary groups and the closing point, hexadecimal digits in capitals
// ("1,048,575." is "1048575", "0001 1111" is "00011111", "1f" is "1F").
std::string PlainField(std::string_view shown);

}  // namespace tallywick
