/*
 * Keeps a page's zones in two structures that must agree: a list of slots, and a table giving each
 * cell its slot number or kNone, so finding the zone on a cell needs no search.
 */
#include "console/zone_map.h"

#include <algorithm>

namespace tallywick {

void ZoneMap::Mark(Zone zone) {
  const int first = CellIndex(zone.row, zone.first_column);
  const int last = CellIndex(zone.row, zone.last_column);
  // An overlapped zone goes whole, including its cells outside the new run, so no cell still
  // points at a slot that is reused below.
  for (int i = first; i <= last; ++i) CellWritten(i);
  auto free_slot = std::find_if(zones_.begin(), zones_.end(), [](const Zone& z) { return z.key.empty(); });
  const auto slot = static_cast<std::int16_t>(free_slot - zones_.begin());
  if (free_slot == zones_.end()) {
    zones_.push_back(std::move(zone));
  } else {
    *free_slot = std::move(zone);
  }
  std::fill(owner_.begin() + first, owner_.begin() + last + 1, slot);
}

void ZoneMap::Remove(std::int16_t slot) {
  Zone& zone = zones_[slot];
  const int first = CellIndex(zone.row, zone.first_column);
  const int last = CellIndex(zone.row, zone.last_column);
  std::fill(owner_.begin() + first, owner_.begin() + last + 1, kNone);
  zone.key.clear();
}

void ZoneMap::Clear() {
  zones_.clear();
  owner_.fill(kNone);
}

void ZoneMap::ScrollUp() {
  std::vector<Zone> kept;
  for (Zone& zone : zones_) {
    if (!zone.key.empty() && zone.row > 1) {
      --zone.row;
      kept.push_back(std::move(zone));
    }
  }
  // The survivors were moved out first, since this empties the list; marking them again assigns
  // new slot numbers.
  Clear();
  for (Zone& zone : kept) Mark(std::move(zone));
}

const Zone* ZoneMap::At(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return nullptr;
  const std::int16_t slot = owner_[CellIndex(row, column)];
  return slot == kNone ? nullptr : &zones_[slot];
}

}  // namespace tallywick
