/*
 * Appends the conversion menu's label cases to the caller's list, reached by F10 alone.
 */
#include "conversion/conversion_tables.h"
#include "tests/faults/zone_cases.h"

namespace tallywick::testing {

void AddConversionMenuZones(std::vector<ZoneCase>& cases) {
  AddLegendZones(cases, "Conversion", {FKey(10)}, ConversionMenuLegend());
}

}  // namespace tallywick::testing
