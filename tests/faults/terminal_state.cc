/*
 * Turns what a run did to its terminal into values a test can compare. ModesDifference reports on
 * the termios settings, while StateAfter looks in the bytes sent for the last switch of each
 * screen mode and falls back to the given start state.
 */
#include "tests/faults/terminal_state.h"

#include <cstdio>

namespace tallywick::testing {

namespace {

std::string Hex(unsigned long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#lx", value);
  return text;
}

void CompareField(const char* name, unsigned long before, unsigned long after, std::string& report) {
  // Differences add up in one string: 0x5 before and 0x1 after in c_iflag appends "c_iflag 0x5 ->
  // 0x1; ".
  if (before != after) report += std::string(name) + " " + Hex(before) + " -> " + Hex(after) + "; ";
}

// Whichever of `on` and `off` comes last decides; neither leaves `state`.
bool LastSays(std::string_view bytes, std::string_view on, std::string_view off, bool state) {
  const std::size_t last_on = bytes.rfind(on);
  const std::size_t last_off = bytes.rfind(off);
  // npos is the largest size_t, so a missing sequence must be handled before the comparison below,
  // or it would count as the last one.
  if (last_on == std::string_view::npos && last_off == std::string_view::npos) return state;
  if (last_on == std::string_view::npos) return false;
  if (last_off == std::string_view::npos) return true;
  return last_on > last_off;
}

}  // namespace

std::string ModesDifference(const termios& before, const termios& after) {
  std::string report;
  CompareField("c_iflag", before.c_iflag, after.c_iflag, report);
  CompareField("c_oflag", before.c_oflag, after.c_oflag, report);
  CompareField("c_cflag", before.c_cflag, after.c_cflag, report);
  CompareField("c_lflag", before.c_lflag, after.c_lflag, report);
  CompareField("ispeed", cfgetispeed(&before), cfgetispeed(&after), report);
  CompareField("ospeed", cfgetospeed(&before), cfgetospeed(&after), report);
  for (int i = 0; i < NCCS; ++i) {
    const std::string name = "c_cc[" + std::to_string(i) + "]";
    CompareField(name.c_str(), before.c_cc[i], after.c_cc[i], report);
  }
  return report;
}

ScreenState StateAfter(std::string_view bytes, ScreenState start) {
  return {LastSays(bytes, "\033[?1049h", "\033[?1049l", start.alternate_screen),
          LastSays(bytes, "\033[?25h", "\033[?25l", start.cursor_shown),
          LastSays(bytes, "\033[?1000h", "\033[?1000l", start.mouse_reports)};
}

}  // namespace tallywick::testing
