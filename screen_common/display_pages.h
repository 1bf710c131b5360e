// Which of the four text pages each screen lives on.  In single-page mode
// every screen is drawn on the title's page.
#pragma once

namespace tallywick {

inline constexpr int TitlePage = 0;       // the title, and every screen in single-page mode
inline constexpr int CalculatorPage = 2;  // the calculator screen in multi-page mode
inline constexpr int ConversionPage = 3;  // the conversion screen in multi-page mode

}  // namespace tallywick
