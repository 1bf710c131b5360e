// The error trap's messages on the conversion page: centred on the error row
// in reverse video, blanked by the next one-character key.
#include <cmath>

#include "screen_common/reverse_text.h"
#include "conversion/conversion.h"
#include "conversion/conversion_frame.h"

namespace tallywick {
// Centred on the 80 columns: the indent is half of what the 78 columns from
// column 2 leave, a single rounded to the nearest whole number.  An odd length
// leaves a half blank, which rounds to the even indent: the complement
// message (45 characters) starts in column 18.
void Conversion::ShowConvError(std::string_view message) {
  const float indent = (78.0f - static_cast<float>(message.size())) * 0.5f;
  BlankAt(kConvErrorRow, kConvErrorColumn, static_cast<int>(std::nearbyint(indent)));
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
