// Start-up: the keyboard, the handlers of the event keys, the start mode, the
// title, and the two working screens laid out.
#include "app/program.h"
#include "app/title_screen.h"
#include "calculator/calculator.h"
#include "screen_common/display_pages.h"
#include "screen_common/trap_keys.h"
#include "conversion/conversion.h"

namespace tallywick {

namespace {

// The equipment-list test with the start-up video bits forced to the pattern
// 01: one diskette drive, no maths coprocessor.  0x2D and 0x3D pass; 0x6D (two
// drives) and 0x2F (a coprocessor) do not.
bool StartsInMultiPageMode(std::uint8_t equipment_byte) {
  return ((equipment_byte & 0xCF) | 0x10) == 0x1D;
}

}  // namespace

// The registers and the conversion texts got their start values when the
// screens were made, and the fixed tables and frame texts are constants.
// Run calls it once; control then goes on at the start of the calculator loop.
void Program::StartUp() {
  console_.SetNumLock();
  for (int key = 1; key <= 10; ++key) console_.SetFunctionKeyText(key, "");
  console_.SetKeyTrapHandler(kSwitchScreenKey, [this] { SwitchScreenHandler(); });
  console_.SetKeyTrapHandler(kToggleLegendKey, [this] { ToggleLegendHandler(); });

  single_page_mode_ = !StartsInMultiPageMode(options_.equipment_byte);
  TitleScreen(console_);
  if (!single_page_mode_) {
    // Both working screens are drawn while the title is still on show.
    console_.SetPages(CalculatorPage, TitlePage);
    calculator_->DrawCalculatorScreen();
    calculator_->DrawMathLegend();
    console_.SetPages(ConversionPage, TitlePage);
    conversion_->DrawConversionScreen();
    WaitForTitleKey();
    console_.SetPages(CalculatorPage, CalculatorPage);
  } else {
    WaitForTitleKey();
    calculator_->DrawCalculatorScreen();
    calculator_->DrawMathLegend();
  }
}

// Any key: it only ends the wait.
void Program::WaitForTitleKey() {
  title_shown_ = true;
  console_.WaitForKey();
  title_shown_ = false;
}

}  // namespace tallywick
