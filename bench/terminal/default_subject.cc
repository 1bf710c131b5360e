#include "bench/terminal/default_subject.h"

#include <span>

#include "calculator/calculator_legends.h"
#include "conversion/conversion_tables.h"

namespace tallywick::bench {

namespace {

// A click on the label of `key`, where the screen's legend table puts it.
std::string ClickOn(std::span<const KeyLegend> legends, const KeyCode& key) {
  for (const KeyLegend& legend : legends) {
    if (legend.key == key) return "<click " + std::to_string(legend.row) + "," + std::to_string(legend.column) + ">";
  }
  return {};
}

}  // namespace

std::string BuiltTallywick() {
#ifdef TALLYWICK_BINARY
  return TALLYWICK_BINARY;
#else
  return {};
#endif
}

Subject TallywickSubject(const std::string& binary) {
  Subject subject;
  subject.name = "tallywick";
  subject.argv = {binary};
  subject.ready_text = "Press any key to continue";
  // The frames of the byte targets (targets.h) first, then each click beside
  // the key it is a label of, in the same state: + after a digit was pushed,
  // F10 on each screen.
  subject.keys = ParseKeyScript("<Space> @5 <Enter> @3 + 2 * 4 @2 <Enter> <F9> <F9> @7 <F1> @3 <F10> <F10> @7 + @7 " +
                                ClickOn(FixedLegend(), "+") + " <F10> " + ClickOn(ConversionMenuLegend(), FKey(10)) +
                                " " + ClickOn(FixedLegend(), FKey(10)) + " <F10>");
  subject.exit_key = ParseKey("<Esc>");
  return subject;
}

}  // namespace tallywick::bench
