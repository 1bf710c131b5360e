// The moments at which a fault strikes the program on a PtyProgram: waiting
// for a key on the calculator, showing the notice of a terminal too small,
// working through keys typed ahead, stuck writing to a terminal that has
// stopped reading, stopped.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/pty_program.h"

namespace tallywick::testing {

enum class Moment { kWaiting, kTooSmall, kBusy, kOutputStalled, kStopped };

const char* MomentName(Moment moment);
inline void PrintTo(Moment moment, std::ostream* os) { *os << MomentName(moment); }

// Brings the program, just started, to `moment`.  At kOutputStalled our side
// has stopped reading; ResumeReading() lets the program go on.
::testing::AssertionResult ReachMoment(PtyProgram& run, Moment moment);

// At kBusy: the program got to the end of the keys typed ahead (the last of
// them switches to the conversion screen), so the fault did not strike while
// it was busy after all.
bool BurstFinished(const PtyProgram& run);

}  // namespace tallywick::testing
