// What bytes sent to the program should do: the keys the xterm family's
// decoder turns them into, and what each of those keys does on the two
// screens as the program's keys are documented (a key a screen does not
// take beeps on the calculator; on the conversion screen a key without a
// character is dropped silently and a character it does not take beeps).
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "keys/key_code.h"
#include "keys/key_decoder.h"

namespace tallywick::testing {

// The screen the keys arrive at, waiting for a key: the calculator with an
// empty entry, or the conversion screen's menu.
enum class Place { kCalculator, kConversionMenu };

inline void PrintTo(Place place, std::ostream* os) {
  *os << (place == Place::kCalculator ? "calculator" : "conversion menu");
}

enum class Effect {
  kBeep,     // refused with a beep
  kSilent,   // refused without a sound
  kActedOn,  // the screen does something with it
};

Effect EffectOn(Place place, const KeyCode& key);

class KeyOracle {
 public:
  KeyOracle();

  struct Decoded {
    std::vector<KeyCode> keys;
    bool complete = true;  // false: the last bytes begin a key and wait for more
  };
  // The keys `bytes` become when they arrive together.
  Decoded Decode(std::string_view bytes);

 private:
  KeyDecoder decoder_;
};

// How many of `keys` beep at `place`.
std::size_t BeepsAt(Place place, const std::vector<KeyCode>& keys);

// True when both screens refuse every one of `keys` (beep or silence).
bool RefusedEverywhere(const std::vector<KeyCode>& keys);

}  // namespace tallywick::testing
