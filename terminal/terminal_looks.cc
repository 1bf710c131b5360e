#include "terminal/terminal_looks.h"

#include "console/page.h"

namespace tallywick {

namespace {

constexpr short kBlack = 0;
constexpr short kLightGrey = 7;    // "white" in the terminal's eight colours
constexpr short kBrightWhite = 15;

}  // namespace

Look LookOf(std::uint8_t attribute) {
  if (BackgroundOf(attribute) != 0) return Look::kReverse;
  if (ForegroundOf(attribute) >= 8) return Look::kBright;
  return Look::kNormal;
}

LookStyle StyleFor(Look look, int colours) {
  if (colours < 8) {
    return {false, -1, -1, look == Look::kBright, look == Look::kReverse};
  }
  // Highlights carry an attribute as well as their colours, so that they
  // still stand out where the terminal shows no colours while TERM claims
  // them: reverse video over the normal colours, bold with bright white.
  switch (look) {
    case Look::kReverse:
      return {true, kLightGrey, kBlack, false, true};
    case Look::kBright:
      // With only eight colours, bold is also what makes white bright.
      if (colours < 16) return {true, kLightGrey, kBlack, true, false};
      return {true, kBrightWhite, kBlack, true, false};
    case Look::kNormal:
      break;
  }
  return {true, kLightGrey, kBlack, false, false};
}

}  // namespace tallywick
