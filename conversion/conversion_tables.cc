/*
 * Builds the frame rows of the conversion page once, during static initialisation, and exposes
 * them as views.
 */
#include "conversion/conversion_tables.h"

#include <string>

#include "cp437/code_page_437_chars.h"

namespace tallywick {
namespace {

const std::string kBoxDash77Text(77, cp437::kHorizontal);
const std::string kConvRowFrameText = cp437::kVertical + std::string(77, ' ') + cp437::kVertical;
const std::string kConvRuleFrameText = cp437::kTeeRight + kBoxDash77Text + cp437::kTeeLeft;

}  // namespace

// The views own no characters, so the strings must be defined above them and never change.
const std::string_view BoxDash77 = kBoxDash77Text;
const std::string_view ConvRowFrame = kConvRowFrameText;
const std::string_view ConvRuleFrame = kConvRuleFrameText;

}  // namespace tallywick
