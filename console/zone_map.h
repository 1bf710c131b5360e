// Zones: clickable labels.
//
// A zone is a run of cells on one row of a page that stands for a KeyCode.
// The code that draws a label marks it, right after writing it:
//   console.MarkZone(row, first_column, last_column, key, group);
// on the active page; the zone ends at the last non-blank cell of the run,
// so a click beside a label's text does nothing.  A box the user may click
// anywhere in (a memory box, blanks and all) is marked with
//   console.MarkBoxZone(row, first_column, last_column, key, group);
// and keeps every cell of its run.
// Writing to any cell of a zone (text, spaces, ClearPage) removes the whole
// zone, so a zone lives exactly as long as its label is on the page.
//
// A group (a small number the screen chooses; kAlwaysActive is 0) lets a
// screen say when its zones act: a zone of another group acts only while the
// screen has the group on, with Console::SetZoneGroupActive or for the length
// of a wait with `ActiveZoneGroup on(console, group);` (console.h).
//
// A back-end reports the mouse through ConsoleBackend::NextEvent as a
// MouseEvent (keys/mouse_event.h) in page coordinates, with any offset of
// the page on the screen taken off.  The console judges a report on the zones
// of the visible page as they were in the last frame shown before it arrived:
// a left-button press on a zone whose group is on now becomes the zone's key
// and takes exactly the road of a typed key (traps, step boundaries, beeps).
// Every other report is no key at all.  The scripted back-end scripts reports
// with ScriptedBackend::Click.
//
// ZoneMap below holds the zones of one page.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "keys/key_code.h"
#include "console/page.h"

namespace tallywick {

// A group of zones that act only while their screen turns the group on.
// Zones of kAlwaysActive act whenever they are shown.
using ZoneGroup = int;
inline constexpr ZoneGroup kAlwaysActive = 0;
inline constexpr ZoneGroup kZoneGroupCount = 32;

struct Zone {
  int row = 0;
  int first_column = 0;
  int last_column = 0;
  KeyCode key;
  ZoneGroup group = kAlwaysActive;
};

class ZoneMap {
 public:
  ZoneMap() { owner_.fill(kNone); }

  // Columns first..last of `row`, all within the page.
  void Mark(Zone zone);
  // The cell at `index` (CellIndex) was written to.
  void CellWritten(int index) {
    if (owner_[index] != kNone) Remove(owner_[index]);
  }
  // The `count` cells from `index` on were written to.
  void CellsWritten(int index, int count) {
    for (int i = index; i < index + count; ++i) CellWritten(i);
  }
  void Clear();
  // Every zone moves up a row; those on row 1 go.
  void ScrollUp();

  // The zone on a cell of the page, or nullptr.
  const Zone* At(int row, int column) const;

 private:
  static constexpr std::int16_t kNone = -1;
  void Remove(std::int16_t slot);

  std::vector<Zone> zones_;  // a removed zone's slot has an empty key
  std::array<std::int16_t, kRows * kColumns> owner_{};
};

}  // namespace tallywick
