// The conversions between the four texts of the conversion screen.  Each
// reads and writes the fields of ConversionState it names; the entry
// conversions and the complement call them in a fixed order.
#pragma once

#include <string_view>

#include "conversion/conversion_state.h"

namespace tallywick {

// HexText from WorkValue, a whole number from -32768 to 1048575 (WorkValue is
// used as scratch): 255 "FF", -1 "FFFF", 65536 "10000".
void HexFromValue(ConversionState& state);
// WorkValue and DecimalText from HexText: "ff" gives 255 and " 255".
void ValueFromHex(ConversionState& state);
// BinaryText from HexText, one group per digit: "0F" gives "0000 1111 ".
void BinaryFromHex(ConversionState& state);
// HexText from BinaryText (a multiple of 5 long): "0000 1111 " gives "0F".
void HexFromBinary(ConversionState& state);
// OctalText from the value of DecimalText (WorkValue is used as scratch):
// 15 "17", -1 "177777", 262144 "1000000".
void OctalFromDecimal(ConversionState& state);
// WorkValue and DecimalText from OctalText: "0017" gives 15 and " 15".
void ValueFromOctal(ConversionState& state);

// The index of a hexadecimal digit in HexDigit, either case.
int HexDigitIndex(char digit);

}  // namespace tallywick
