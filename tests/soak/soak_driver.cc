#include "tests/soak/soak_driver.h"

#include <array>

#include "calculator/calculator.h"
#include "conversion/conversion.h"

namespace tallywick::soak {
namespace {

// Keys drawn on each screen; a key stands as often as it should come.
const std::vector<KeyCode>& CalculatorKeys() {
  static const std::vector<KeyCode> keys = [] {
    std::vector<KeyCode> k;
    for (int i = 0; i < 3; ++i) {
      for (char c = '0'; c <= '9'; ++c) k.push_back(Key(c));
    }
    for (char c : std::string_view("..++--**//")) k.push_back(Key(c));
    for (int i = 0; i < 4; ++i) k.push_back(kEnter);
    k.insert(k.end(), {kBackspace, kBackspace, kTab, kShiftTab, kDelete, kDelete, kDelete});
    k.insert(k.end(), {F(1), F(1), F(2), F(2), F(3), F(4), F(5), F(6), F(7), F(8)});
    k.insert(k.end(), {ShiftF(2), ShiftF(3), ShiftF(4), ShiftF(5), ShiftF(6), CtrlF(3)});
    k.insert(k.end(), {AltF(2), AltF(3), AltF(4), F(9), F(9), ShiftF(9), AltF(9)});
    // Keys the calculator refuses with a beep, and Ctrl-C, which it ignores.
    k.insert(k.end(), {Key('x'), Key(' '), Key(keychar::kCtrlC), ShiftF(1), CtrlF(1), AltF(1),
                       ExtendedKey(scan::kUp), ExtendedKey(scan::kF11), ExtendedKey(scan::kUnknown)});
    return k;
  }();
  return keys;
}

const std::vector<KeyCode>& ConversionKeys() {
  static const std::vector<KeyCode> keys = [] {
    std::vector<KeyCode> k;
    for (int i = 0; i < 4; ++i) {
      for (char c = '1'; c <= '5'; ++c) k.push_back(Key(c));
      k.insert(k.end(), {kEnter, kBackspace});
    }
    for (int i = 0; i < 2; ++i) {
      for (char c = '0'; c <= '9'; ++c) k.push_back(Key(c));
      k.push_back(Key('-'));
    }
    for (char c : std::string_view("abcdefABCDEF")) k.push_back(Key(c));
    // Keys the conversion screen refuses: a beep, or dropped without a sound.
    k.insert(k.end(), {Key('x'), Key(' '), Key('.'), Key(keychar::kCtrlC), F(1), F(9),
                       ExtendedKey(scan::kUp), kDelete});
    return k;
  }();
  return keys;
}

// F10 with or without Shift, Ctrl or Alt: each switches when its trap is on.
const std::array<KeyCode, 4> kSwitchKeys = {F(10), ShiftF(10), CtrlF(10), AltF(10)};

}  // namespace

SoakDriver::SoakDriver(ScriptedBackend& backend, Program& program, std::uint32_t seed, SoakTargets targets)
    : backend_(backend),
      program_(program),
      random_(seed),
      targets_(targets),
      footprint_(targets.warm_up_keys) {}

void SoakDriver::OnWait() {
  footprint_.Sample();
  Check();
  switch (phase_) {
    case Phase::kTitle:
      Plan(Key('x'));  // any key leaves the title
      phase_ = Phase::kRandom;
      break;
    case Phase::kRandom:
      if (!plan_.empty()) break;
      if (!TargetsMet()) {
        PlanRandom();
        break;
      }
      phase_ = Phase::kSettle;
      [[fallthrough]];
    case Phase::kSettle:
      if (!plan_.empty() || PlanSettle()) break;
      phase_ = Phase::kFinal;
      [[fallthrough]];
    case Phase::kFinal:
      typed_ = false;
      if (!final_.Step(backend_)) phase_ = Phase::kDone;
      return;
    case Phase::kDone:
      return;
  }
  TypeNext();
}

// What the key typed at the last wait did.
void SoakDriver::Check() {
  if (phase_ == Phase::kTitle) return;
  const Screen now = ScreenShown(backend_.Shown());
  if (now == Screen::kOther) {
    ++counts_.off_screen;
    Fail("neither working screen is shown");
  }
  if (!typed_) return;
  if (last_.expect == Expect::kSwitch) {
    if (now != screen_before_ && now != Screen::kOther) {
      ++counts_.switches;
      if (last_.press_now) ++counts_.press_now_switches;
    } else {
      ++counts_.failed_switches;
      Fail("F10 did not switch");
    }
    return;
  }
  const bool error_raised = now == screen_before_ && !error_before_ && ErrorShown(now);
  if (error_raised) ++counts_.errors_seen;
  if (last_.expect != Expect::kError) return;
  if (error_raised) {
    ++counts_.errors;
  } else {
    ++counts_.failed_errors;
    Fail("an error sequence showed no message");
  }
}

void SoakDriver::Fail(const std::string& what) {
  if (counts_.first_failure.empty()) {
    counts_.first_failure = what + " (after " + std::to_string(counts_.keys) + " keys)";
  }
}

// The error trap's flag, and its message in reverse video where the screen
// shows messages (row 18 from column 52; row 21 around its middle).
bool SoakDriver::ErrorShown(Screen screen) const {
  const Page& page = backend_.Shown();
  switch (screen) {
    case Screen::kCalculator:
      return program_.calculator().calc_error_shown &&
             page[CellIndex(18, 52)].attribute == kReverseAttribute;
    case Screen::kConversion:
      return program_.conversion().conv_error_shown &&
             page[CellIndex(21, 40)].attribute == kReverseAttribute;
    case Screen::kOther: return false;
  }
  return false;
}

bool SoakDriver::TargetsMet() const {
  return counts_.keys >= targets_.keys && counts_.switches >= targets_.switches &&
         counts_.errors >= targets_.errors;
}

void SoakDriver::PlanRandom() {
  const int r = Pick(100);
  if (r < 16) {
    Plan(kSwitchKeys[Pick(8) < 5 ? 0 : Pick(4)], Expect::kSwitch, Pick(4) == 0);
  } else if (r < 32) {
    PlanError();
  } else {
    PlanKey();
  }
}

void SoakDriver::PlanError() {
  switch (ScreenShown(backend_.Shown())) {
    case Screen::kCalculator: PlanCalculatorError(); break;
    case Screen::kConversion: PlanConversionError(); break;
    case Screen::kOther: PlanKey(); break;
  }
}

// From an empty entry with no memory prompt (Enter ends either first): each
// sequence's last key must raise, whatever the registers hold.
void SoakDriver::PlanCalculatorError() {
  const CalculatorState& state = program_.calculator().State();
  if (state.memory_prompt != MemoryPrompt::kNone || !state.entry_line.empty()) Plan(kEnter);
  switch (Pick(6)) {
    case 0: PlanText("0"); Plan(Key('/'), Expect::kError); break;   // level 1 / 0
    case 1: PlanText("0"); Plan(ShiftF(4), Expect::kError); break;  // 1 / 0
    case 2: PlanText("0"); Plan(CtrlF(3), Expect::kError); break;   // the 0th root
    case 3: PlanText("1"); Plan(F(4)); Plan(AltF(3), Expect::kError); break;  // the root of -1
    case 4: PlanText("99999"); Plan(F(5), Expect::kError); break;   // AND beyond 16 bits
    default: PlanText("0"); Plan(F(1)); PlanText("/"); Plan(Key('1'), Expect::kError); break;  // M1 / 0
  }
}

// From the menu (Enter ends an entry first): out of range, too few binary
// digits, outside the two's complement range.
void SoakDriver::PlanConversionError() {
  if (program_.conversion().Entry().conv_entry_mode != EntryMode::kMenuChoice) Plan(kEnter);
  switch (Pick(4)) {
    case 0: PlanText("12000000"); Plan(kEnter, Expect::kError); break;
    case 1: PlanText("3101"); Plan(kEnter, Expect::kError); break;
    case 2: PlanText("47777777"); Plan(kEnter, Expect::kError); break;
    default: PlanText("199999\r"); Plan(Key('5'), Expect::kError); break;
  }
}

void SoakDriver::PlanKey() {
  const auto& keys =
      ScreenShown(backend_.Shown()) == Screen::kConversion ? ConversionKeys() : CalculatorKeys();
  Plan(keys[Pick(static_cast<int>(keys.size()))]);
}

// Brings the program to where the final sequence starts: the calculator, no
// memory prompt, no entry, the math legend.  False once it stands there.
bool SoakDriver::PlanSettle() {
  if (ScreenShown(backend_.Shown()) == Screen::kConversion) {
    Plan(F(10), Expect::kSwitch);
    return true;
  }
  const CalculatorState& state = program_.calculator().State();
  if (state.memory_prompt != MemoryPrompt::kNone || !state.entry_line.empty()) {
    Plan(kEnter);
    return true;
  }
  if (program_.SecondLegendShown()) {
    Plan(F(9));
    return true;
  }
  return false;
}

void SoakDriver::PlanText(std::string_view text, Expect last) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    Plan(Key(text[i]), i + 1 == text.size() ? last : Expect::kNothing);
  }
}

void SoakDriver::Plan(const KeyCode& key, Expect expect, bool press_now) {
  plan_.push_back(Step{key, press_now, expect});
}

// One key per wait, so that every key is checked at the wait after it.
void SoakDriver::TypeNext() {
  last_ = std::move(plan_.front());
  plan_.pop_front();
  screen_before_ = ScreenShown(backend_.Shown());
  error_before_ = ErrorShown(screen_before_);
  if (last_.press_now) {
    backend_.PressNow(last_.key);
  } else {
    backend_.Type({last_.key});
  }
  ++counts_.keys;
  typed_ = true;
}

}  // namespace tallywick::soak
