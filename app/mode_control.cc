// The two event keys: F10 moves between the working screens, F9 swaps the
// calculator's key legends.
#include "app/program.h"
#include "calculator/calculator.h"
#include "screen_common/display_pages.h"
#include "screen_common/trap_keys.h"
#include "conversion/conversion.h"

namespace tallywick {

namespace {
constexpr std::uint8_t kCalculatorMarker = 'a';  // the "a" of "Calculator Program"
constexpr int kMarkerRow = 1;
constexpr int kMarkerColumn = 31;
}  // namespace

// Tells the screens apart by the second letter of the title on the active
// page, then continues at the other screen's fixed place.  In multi-page mode
// each screen comes back exactly as it was left; in single-page mode the
// screen entered is drawn again with its current values.
void Program::SwitchScreenHandler() {
  const std::uint8_t screen_marker = console_.ReadCharAt(kMarkerRow, kMarkerColumn);
  if (screen_marker == kCalculatorMarker) {
    // The number entry that turned F9 on is abandoned and will not turn it off.
    console_.DisableKeyTrap(kToggleLegendKey);
    if (single_page_mode_) {
      conversion_->DrawConversionScreen();
      conversion_->ShowConversion();
    } else {
      console_.SetPages(ConversionPage, ConversionPage);
    }
    throw ContinueAt{Place::kConversionMenu};
  }
  if (single_page_mode_) {
    calculator_->DrawCalculatorScreen();
    ToggleLegendHandler();
    calculator_->ShowAllRegisters();
  } else {
    console_.SetPages(CalculatorPage, CalculatorPage);
  }
  throw ContinueAt{Place::kCalcKeyLoop};
}

Program::Screen Program::ShownScreen() const {
  if (title_shown_) return Screen::kTitle;
  const Page& shown = console_.PageCells(console_.VisiblePage());
  return shown[CellIndex(kMarkerRow, kMarkerColumn)].code == kCalculatorMarker ? Screen::kCalculator : Screen::kConversion;
}

void Program::ToggleLegendHandler() {
  second_legend_shown_ = !second_legend_shown_;
  if (second_legend_shown_) {
    calculator_->DrawLogicLegend();
  } else {
    calculator_->DrawMathLegend();
  }
}

}  // namespace tallywick
