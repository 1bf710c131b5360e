#include "conversion/conversion_tables.h"

#include <string>

namespace tallywick {
namespace {

const std::string kBoxDash77Text(77, kBoxDash);
const std::string kConvRowFrameText = kBoxBar + std::string(77, ' ') + kBoxBar;
const std::string kConvRuleFrameText = kBoxTeeRight + kBoxDash77Text + kBoxTeeLeft;

}  // namespace

const std::string_view BoxDash77 = kBoxDash77Text;
const std::string_view ConvRowFrame = kConvRowFrameText;
const std::string_view ConvRuleFrame = kConvRuleFrameText;

}  // namespace tallywick
