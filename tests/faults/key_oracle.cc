#include "tests/faults/key_oracle.h"

#include <algorithm>
#include <string_view>

namespace tallywick::testing {

namespace {

// Characters each screen acts on while it waits for a key: the calculator's
// entry and operation keys, the conversion menu's choices and its control
// keys.  Ctrl-C is ignored silently by both.
constexpr std::string_view kCalculatorCharacters = "0123456789.+-*/\r\b\t\033";
constexpr std::string_view kConversionMenuCharacters = "12345\r\b\033";

// Keys without a character that the calculator acts on: the function keys
// in all their forms (F9 and F10 are taken by their traps on both screens),
// Shift-Tab and Delete.
bool CalculatorTakes(const KeyCode& key) {
  const std::uint8_t scan_code = ScanCodeOf(key);
  return FunctionKeyNumber(key) != 0 || scan_code == scan::kShiftTab || scan_code == scan::kDelete;
}

}  // namespace

Effect EffectOn(Place place, const KeyCode& key) {
  if (IsExtendedKey(key)) {
    if (CalculatorTakes(key)) return Effect::kActedOn;
    return place == Place::kCalculator ? Effect::kBeep : Effect::kSilent;
  }
  const char c = key[0];
  if (c == keychar::kCtrlC) return Effect::kSilent;
  const std::string_view taken =
      place == Place::kCalculator ? kCalculatorCharacters : kConversionMenuCharacters;
  return taken.find(c) == std::string_view::npos ? Effect::kBeep : Effect::kActedOn;
}

KeyOracle::KeyOracle() : decoder_(TerminalFamily::kXterm) {}

KeyOracle::Decoded KeyOracle::Decode(std::string_view bytes) {
  Decoded decoded;
  decoder_.Feed(bytes);
  for (;;) {
    const KeyDecoder::Result result = decoder_.Next(false);
    if (result.status == KeyDecoder::Status::kKey) {
      decoded.keys.push_back(result.key);
      continue;
    }
    if (result.status == KeyDecoder::Status::kMouse) continue;  // never a key
    decoded.complete = result.status == KeyDecoder::Status::kEmpty;
    break;
  }
  // An unfinished key is decided as after the Esc timeout, which leaves the
  // decoder empty for the next call.
  while (decoder_.HasBytes()) {
    const KeyDecoder::Result result = decoder_.Next(true);
    if (result.status == KeyDecoder::Status::kKey) decoded.keys.push_back(result.key);
  }
  return decoded;
}

std::size_t BeepsAt(Place place, const std::vector<KeyCode>& keys) {
  return static_cast<std::size_t>(std::count_if(
      keys.begin(), keys.end(), [&](const KeyCode& key) { return EffectOn(place, key) == Effect::kBeep; }));
}

bool RefusedEverywhere(const std::vector<KeyCode>& keys) {
  return std::all_of(keys.begin(), keys.end(), [](const KeyCode& key) {
    return EffectOn(Place::kCalculator, key) != Effect::kActedOn &&
           EffectOn(Place::kConversionMenu, key) != Effect::kActedOn;
  });
}

}  // namespace tallywick::testing
