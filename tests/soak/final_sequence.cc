#include "tests/soak/final_sequence.h"

#include <string_view>

namespace tallywick::soak {
namespace {

void Text(std::vector<Step>& steps, std::string_view text) {
  for (char c : text) steps.push_back({Key(c)});
}

void Keys(std::vector<Step>& steps, std::initializer_list<KeyCode> keys) {
  for (const KeyCode& key : keys) steps.push_back({key});
}

}  // namespace

std::vector<Step> FinalSequence() {
  std::vector<Step> s;
  // Calculator: a known X, an empty stack and memory, then each memory ...
  Keys(s, {kEnter, kTab, kShiftTab});
  Text(s, "1234.5");
  Keys(s, {F(1), Key('1')});
  Text(s, ".001");
  Keys(s, {F(1), Key('2')});
  Text(s, "98765432");
  Keys(s, {F(1), Key('3')});
  Text(s, "7");
  Keys(s, {F(4), F(1), Key('4')});
  Text(s, "2");
  Keys(s, {AltF(3), F(1), Key('5')});  // the square root of 2
  Text(s, "1");
  Keys(s, {kEnter, Key('3'), Key('/'), F(1), Key('6')});  // a third
  Keys(s, {F(2), Key('+'), Key('6')});                     // M6 + X
  // ... each stack level and X, with the last result in the X field ...
  Text(s, "11");
  Keys(s, {kEnter});
  Text(s, "22.25");
  Keys(s, {kEnter});
  Text(s, "333");
  Keys(s, {kEnter});
  Text(s, "4444");
  Keys(s, {kEnter});
  Text(s, "5");
  Keys(s, {ShiftF(4), F(3)});  // 1/5, squared
  // ... and the logic legend.
  Keys(s, {F(9), F(10)});
  // Conversion: every kind of entry, then the complement shown, put back and
  // shown again.
  Text(s, "2ff\r");
  Text(s, "310100101\r");
  Text(s, "4777\r");
  Text(s, "1-1234\r");
  Text(s, "555");
  Keys(s, {F(10)});
  return s;
}

FinalPlayer::FinalPlayer() : steps_(FinalSequence()) {}

bool FinalPlayer::Step(ScriptedBackend& backend) {
  if (next_ == steps_.size()) {
    calculator_shown_ = backend.Shown();
    return false;
  }
  if (next_ + 1 == steps_.size()) conversion_shown_ = backend.Shown();
  backend.Type({steps_[next_++].key});
  return true;
}

}  // namespace tallywick::soak
