// The error trap's messages on the conversion page: centred on the error row
// in reverse video, blanked by the next one-character key.
#include "screen_common/reverse_text.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"

namespace tallywick {
// Centred on the 80 columns: the indent is half of what the 78 columns from
// column 2 leave, rounded to the nearest whole number.  An odd length leaves
// a half blank, which rounds to the even indent: the complement message (45
// characters) leaves 33, half of it 16.5, and starts in column 18.
void Conversion::ShowConvError(std::string_view message) {
  const int spare = 78 - static_cast<int>(message.size());
  int indent = spare / 2;
  if (spare % 2 != 0 && indent % 2 != 0) ++indent;  // a half: to the even neighbour
  BlankAt(kConvErrorRow, kConvErrorColumn, indent);
  WriteReverse(console_, message);
  conv_error_shown = true;
  shown_conv_error_ = message;
}

void Conversion::BlankConvError() {
  if (!conv_error_shown) return;
  conv_error_shown = false;
  shown_conv_error_.clear();
  BlankAt(kConvErrorRow, kConvErrorColumn, kConvErrorBlanks);
}

}  // namespace tallywick
