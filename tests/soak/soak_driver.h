// Drives a soak from the wait hook: at every wait it checks what the last key
// did, samples the footprint and types the next key.  The keys are random,
// drawn for the screen on show, with F10 switches and short sequences that
// must raise an error mixed in; once the targets are met it brings the
// program to a known state and plays the final sequence.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "app/program.h"
#include "console/scripted_backend.h"
#include "tests/soak/final_sequence.h"
#include "tests/support/footprint.h"
#include "tests/soak/soak_keys.h"

namespace tallywick::soak {

struct SoakTargets {
  long keys = 1'000'000;
  long switches = 100'000;
  long errors = 100'000;  // raised by the error sequences and seen on the screen
  long warm_up_keys = 20'000;
};

struct SoakCounts {
  long keys = 0;
  long switches = 0;             // F10 presses after which the other screen showed
  long press_now_switches = 0;   // of them, F10 delivered as a keyboard interrupt
  long errors = 0;               // error sequences whose message appeared
  long errors_seen = 0;          // messages that appeared after any key
  long failed_switches = 0;      // F10 presses after which the screen stayed
  long failed_errors = 0;        // error sequences without their message
  long off_screen = 0;           // waits showing neither working screen
  std::string first_failure;     // what went wrong first, and at which key
};

class SoakDriver {
 public:
  SoakDriver(ScriptedBackend& backend, Program& program, std::uint32_t seed, SoakTargets targets);

  void OnWait();

  const SoakCounts& Counts() const { return counts_; }
  const testing::Footprint& Measured() const { return footprint_; }
  const FinalPlayer& Final() const { return final_; }
  bool FinalPlayed() const { return phase_ == Phase::kDone; }

 private:
  enum class Phase { kTitle, kRandom, kSettle, kFinal, kDone };

  void Check();
  void Fail(const std::string& what);
  bool ErrorShown(Screen screen) const;
  bool TargetsMet() const;
  void PlanRandom();
  void PlanError();
  void PlanCalculatorError();
  void PlanConversionError();
  void PlanKey();
  bool PlanSettle();
  void PlanText(std::string_view text, Expect last = Expect::kNothing);
  void Plan(const KeyCode& key, Expect expect = Expect::kNothing, bool press_now = false);
  void TypeNext();
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  ScriptedBackend& backend_;
  Program& program_;
  std::mt19937 random_;
  SoakTargets targets_;
  SoakCounts counts_;
  testing::Footprint footprint_;
  FinalPlayer final_;
  Phase phase_ = Phase::kTitle;
  std::deque<Step> plan_;
  // The key typed at the last wait, and what stood then.
  Step last_{};
  bool typed_ = false;
  Screen screen_before_ = Screen::kOther;
  bool error_before_ = false;
};

}  // namespace tallywick::soak
