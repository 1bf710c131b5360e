// Mouse reports among the keys.  Two forms arrive:
//   SGR  ESC [ < b ; column ; row M   (a press; 'm' a release), decimal
//   X10  ESC [ M b+32 column+32 row+32, three raw bytes
// In b the low two bits are the button (0 left, 1 middle, 2 right; in X10
// 3 is a release of any), 4, 8 and 16 are Shift, Alt and Ctrl (ignored), 32
// is motion and 64 the wheel; 128 and up are buttons past the third.
#include <charconv>

#include "keys/key_decoder.h"

namespace tallywick {

namespace {

constexpr int kX10Offset = 32;
constexpr int kMotionBit = 32;
constexpr int kWheelBit = 64;
constexpr int kExtraButtons = 128;

MouseEvent EventFor(int b, bool press, int column, int row) {
  MouseEvent event{MouseButton::kOther, press, row, column};
  if (b >= kExtraButtons || (b & kMotionBit) != 0) return event;
  if ((b & kWheelBit) != 0) {
    event.button = MouseButton::kWheel;
    return event;
  }
  switch (b & 3) {
    case 0: event.button = MouseButton::kLeft; break;
    case 1: event.button = MouseButton::kMiddle; break;
    case 2: event.button = MouseButton::kRight; break;
    default: event.press = false; break;  // X10's release names no button
  }
  return event;
}

// "b;column;row" as three decimal numbers; false when it is not.
bool ReadSgrFields(std::string_view text, int (&fields)[3]) {
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    const auto [next, error] = std::from_chars(at, end, fields[i]);
    if (error != std::errc() || next == at) return false;
    at = next;
    if (i < 2) {
      if (at == end || *at != ';') return false;
      ++at;
    }
  }
  return at == end;
}

}  // namespace

bool KeyDecoder::IsX10Start(std::string_view bytes) { return bytes.substr(0, 3) == "\033[M"; }

std::optional<MouseEvent> KeyDecoder::MouseReportOf(std::string_view bytes) {
  if (IsX10Start(bytes)) {
    if (bytes.size() != kX10Length) return std::nullopt;  // cut short: an unknown key
    const auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - kX10Offset; };
    return EventFor(value(3), true, value(4), value(5));
  }
  if (!bytes.starts_with("\033[<") || bytes.size() < 4) return std::nullopt;
  const char final = bytes.back();
  if (final != 'M' && final != 'm') return std::nullopt;
  int fields[3] = {};
  // A report the terminal garbled is still a report: it does nothing.
  if (!ReadSgrFields(bytes.substr(3, bytes.size() - 4), fields)) {
    return MouseEvent{MouseButton::kOther, final == 'M', 0, 0};
  }
  return EventFor(fields[0], final == 'M', fields[1], fields[2]);
}

}  // namespace tallywick
