// Runs of cells on one page that stand for something (a key, a value to
// copy), each on one row.  Writing to any cell of a run removes the whole
// run, so a run lives exactly as long as what was drawn there.
//
// `Run` has int members row, first_column and last_column; a run is live
// while its row is not 0.  ZoneMap (console/zone_map.h) and CopyFieldMap
// (console/copy_fields.h) are the two kinds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "console/page.h"

namespace tallywick {

template <class Run>
class CellRuns {
 public:
  CellRuns() { owner_.fill(kNone); }

  // Columns first..last of `row`, all within the page.  Whatever run lay on
  // any of its cells goes.
  void Mark(Run run) {
    const int first = CellIndex(run.row, run.first_column);
    const int last = CellIndex(run.row, run.last_column);
    CellsWritten(first, last - first + 1);
    auto free_slot = std::find_if(runs_.begin(), runs_.end(), [](const Run& r) { return r.row == 0; });
    const auto slot = static_cast<std::int16_t>(free_slot - runs_.begin());
    if (free_slot == runs_.end()) {
      runs_.push_back(std::move(run));
    } else {
      *free_slot = std::move(run);
    }
    std::fill(owner_.begin() + first, owner_.begin() + last + 1, slot);
  }

  // The cell at `index` (CellIndex) was written to.
  void CellWritten(int index) {
    if (owner_[index] != kNone) Remove(owner_[index]);
  }
  // The `count` cells from `index` on were written to.
  void CellsWritten(int index, int count) {
    for (int i = index; i < index + count; ++i) CellWritten(i);
  }

  void Clear() {
    runs_.clear();
    owner_.fill(kNone);
  }

  // Every run moves up a row; those on row 1 go.
  void ScrollUp() {
    std::vector<Run> kept;
    for (Run& run : runs_) {
      if (run.row > 1) {
        --run.row;
        kept.push_back(std::move(run));
      }
    }
    Clear();
    for (Run& run : kept) Mark(std::move(run));
  }

  // The run on a cell of the page, or nullptr.
  const Run* At(int row, int column) const {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return nullptr;
    const std::int16_t slot = owner_[CellIndex(row, column)];
    return slot == kNone ? nullptr : &runs_[slot];
  }

 private:
  static constexpr std::int16_t kNone = -1;

  void Remove(std::int16_t slot) {
    Run& run = runs_[slot];
    const int first = CellIndex(run.row, run.first_column);
    const int last = CellIndex(run.row, run.last_column);
    std::fill(owner_.begin() + first, owner_.begin() + last + 1, kNone);
    run = Run{};  // row 0: the slot is free
  }

  std::vector<Run> runs_;
  std::array<std::int16_t, kRows * kColumns> owner_{};
};

}  // namespace tallywick
