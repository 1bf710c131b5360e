#include "terminal/terminal_looks.h"

#include <gtest/gtest.h>

#include "console/page.h"

namespace tallywick {
namespace {

TEST(LookOfTest, TheThreeCombinations) {
  EXPECT_EQ(LookOf(kNormalAttribute), Look::kNormal);
  EXPECT_EQ(LookOf(kReverseAttribute), Look::kReverse);
  EXPECT_EQ(LookOf(kBrightAttribute), Look::kBright);
}

TEST(StyleForTest, RealColoursWhereTheTerminalHasThem) {
  const struct {
    Look look;
    int colours;
    LookStyle style;
  } cases[] = {
      // 16 colours and more: bright white is colour 15, with bold; reverse
      // video over the normal colours (black on light grey).
      {Look::kNormal, 256, {true, 7, 0, false, false}},
      {Look::kReverse, 256, {true, 7, 0, false, true}},
      {Look::kBright, 256, {true, 15, 0, true, false}},
      {Look::kBright, 16, {true, 15, 0, true, false}},
      // 8 colours: white made bright by bold.
      {Look::kNormal, 8, {true, 7, 0, false, false}},
      {Look::kBright, 8, {true, 7, 0, true, false}},
      {Look::kReverse, 8, {true, 7, 0, false, true}},
      // No colours: reverse and bold.
      {Look::kNormal, 0, {false, -1, -1, false, false}},
      {Look::kReverse, 0, {false, -1, -1, false, true}},
      {Look::kBright, 0, {false, -1, -1, true, false}},
  };
  for (const auto& c : cases) {
    const LookStyle style = StyleFor(c.look, c.colours);
    SCOPED_TRACE(::testing::Message() << "look " << static_cast<int>(c.look) << ", " << c.colours
                                      << " colours");
    EXPECT_EQ(style.coloured, c.style.coloured);
    if (c.style.coloured) {
      EXPECT_EQ(style.foreground, c.style.foreground);
      EXPECT_EQ(style.background, c.style.background);
    }
    EXPECT_EQ(style.bold, c.style.bold);
    EXPECT_EQ(style.reverse, c.style.reverse);
  }
}

}  // namespace
}  // namespace tallywick
