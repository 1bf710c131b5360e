// Transfers of control.  A handler or an error that continues at a fixed place
// throws; the one dispatcher at the top of the program (Program::Run, in
// app/program.cc) catches it and runs that place.  Nothing recurses: the
// routines that were running are unwound and gone.
#pragma once

namespace tallywick {

// The fixed places the program can continue at.
enum class Place {
  kCalculatorLoop,  // start of the calculator: X as the run starts it, full register display
  kCalcRestart,     // a fresh number entry
  kCalcKeyLoop,     // a pass of the calculator loop, entry state kept
  kConversionMenu,  // the conversion screen's menu, a fresh choice
};

struct ContinueAt {
  Place place;
};

}  // namespace tallywick
