// The console: four text pages, one output position, current colours, a
// hidden cursor, the keyboard with its function-key traps, the zones a
// mouse press turns into keys (console/zone_map.h) and the fields whose value
// can be copied out (console/copy_fields.h).  Rows and columns count
// from 1.  An argument out of range raises kIllegalOperation.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/backend.h"
#include "console/copy_fields.h"
#include "keys/key_code.h"
#include "console/page.h"
#include "console/zone_map.h"

namespace tallywick {

enum class TrapState { kOff, kOn, kHeld };

class Console {
 public:
  explicit Console(ConsoleBackend& backend);

  // --- pages, position, colours -------------------------------------------
  void SetPages(int active, int visible);
  void SetPages(int active);  // the visible page is the active one
  void MoveCursor(int row, int column);
  void MoveCursor(int row, int column, int visibility);  // the cursor stays hidden
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }  // 81: standing past the row
  void SetColours(Colours colours);
  // A console whose pages nobody reads (the shell's) draws nothing: while
  // drawing is off, writing, clearing and marking zones and copy fields leave
  // the pages, the zones, the copy fields and the output position as they
  // are, and a screen may skip laying out what it would draw.  On by default.
  void SetDrawing(bool on) { drawing_ = on; }
  bool Drawing() const { return drawing_; }

  // --- writing and reading back (on the active page) ------------------------
  void WriteText(std::string_view text);
  void WriteLine(std::string_view text);
  void WriteSpaces(int count);
  void ClearPage();
  std::uint8_t ReadCharAt(int row, int column) const;

  // --- zones (on the active page) --------------------------------------------
  // Makes columns first..last of `row`, up to the last non-blank character
  // there, a zone for `key`.  Call it after writing the label.
  void MarkZone(int row, int first_column, int last_column, const KeyCode& key,
                ZoneGroup group = kAlwaysActive);
  // Makes every cell of columns first..last of `row` a zone for `key`,
  // blanks included: a box clicked anywhere between its lines.
  void MarkBoxZone(int row, int first_column, int last_column, const KeyCode& key,
                   ZoneGroup group = kAlwaysActive);
  void SetZoneGroupActive(ZoneGroup group, bool active);
  bool ZoneGroupActive(ZoneGroup group) const { return (active_groups_ >> group) & 1U; }

  // --- copy fields (on the active page) ------------------------------------
  // Makes every cell of columns first..last of `row` a field that copies as
  // the text `text` (a CopyText, or any function it holds) makes.  Call it
  // after writing the value.
  template <class Make>
  void MarkCopyField(int row, int first_column, int last_column, Make&& text) {
    if (!KeepsCopyField(row, first_column, last_column)) return;
    copy_fields_[active_].Mark(CopyField{row, first_column, last_column, CopyText(std::forward<Make>(text))});
  }
  // What copying the whole active page gives, until the page is cleared.
  template <class Make>
  void SetScreenCopyText(Make&& text) {
    if (copy_fields_kept_ && drawing_) screen_copy_texts_[active_] = CopyText(std::forward<Make>(text));
  }
  // A console nobody copies from (the shell's, which shows nothing) keeps no
  // copy fields and no screen copy text: marking them then costs nothing.
  void KeepNoCopyFields() { copy_fields_kept_ = false; }
  // On the visible page as last shown (page coordinates from 1): the text of
  // the copy field on the cell, or nullopt where there is none.
  std::optional<std::string> CopyTextAt(int row, int column) const;
  // On the visible page as last shown: its screen copy text ("" where the
  // screen set none).
  std::string ScreenCopyText() const;

  // --- keyboard -------------------------------------------------------------
  void Beep();
  KeyCode PollKey();  // never waits; "" when no key is waiting
  void SetFunctionKeyText(int key, std::string_view text);
  void SetKeyTrapHandler(int key, std::function<void()> handler);
  void EnableKeyTrap(int key);
  void DisableKeyTrap(int key);
  void SetNumLock();
  [[noreturn]] void EndProgram();  // throws ProgramEnd{kExitNormal}

  // Delivers at most one pending function-key event: the first trap that is
  // on and pending, in the order the presses were recorded, is made held and
  // its handler runs.  Afterwards (returned or transferred) the trap is on
  // again unless the handler turned it off.
  void StepBoundary();

  // Waits for a key: a step boundary before every poll, blocking on the
  // back-end between polls (no spinning).
  KeyCode WaitForKey();

  // A press of a function key made at this moment (as by the keyboard
  // interrupt): consumed and made pending when its trap is on or held,
  // otherwise queued as an ordinary key.
  void PressNow(const KeyCode& key);

  // --- read-back for the back-end and for tests -----------------------------
  const Page& PageCells(int page) const { return pages_[page]; }
  int ActivePage() const { return active_; }
  int VisiblePage() const { return visible_; }
  std::uint8_t CurrentAttribute() const { return attribute_; }
  TrapState TrapStateOf(int key) const { return traps_[key - 1].state; }
  bool TrapPending(int key) const;
  const ZoneMap& Zones(int page) const { return zones_[page]; }

 private:
  struct KeyTrap {
    TrapState state = TrapState::kOff;
    std::function<void()> handler;
  };

  void PutCharacter(std::uint8_t code);
  // Checks a copy field's run (raises when it leaves the page); false where
  // this console keeps no copy fields or draws nothing.
  bool KeepsCopyField(int row, int first_column, int last_column) const;
  // What was drawn there before goes with its zones and copy fields.
  void CellsWritten(int index, int count) {
    zones_[active_].CellsWritten(index, count);
    copy_fields_[active_].CellsWritten(index, count);
  }
  void CheckKeyNumber(int key) const;
  bool ConsumedByTrap(const KeyCode& key);
  std::deque<int>::iterator NextDeliverable();
  KeyCode KeyOf(const InputEvent& event) const;

  ConsoleBackend& backend_;
  std::array<Page, kPageCount> pages_ = kBlankPages;
  int active_ = 0;
  int visible_ = 0;
  bool text_mode_selected_ = false;  // set by the first SetPages
  bool drawing_ = true;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t attribute_ = kNormalAttribute;
  std::array<KeyTrap, 10> traps_{};
  std::deque<int> pending_;                    // trapped presses, in the order recorded
  std::array<std::string, 10> key_texts_{};    // what F1..F10 type instead of themselves
  std::deque<KeyCode> typed_;                  // keys queued ahead of the back-end's
  std::array<ZoneMap, kPageCount> zones_{};
  ZoneMap shown_zones_;                        // the visible page's zones in the last frame shown
  std::array<CopyFieldMap, kPageCount> copy_fields_{};
  std::array<CopyText, kPageCount> screen_copy_texts_{};
  CopyFieldMap shown_copy_fields_;             // the visible page's, in the last frame shown
  CopyText shown_screen_copy_text_;
  bool copy_fields_kept_ = true;
  std::uint32_t active_groups_ = 1U << kAlwaysActive;
};

// Turns a zone group on for as long as it lives (a prompt's wait), off again
// however the wait ends.
class ActiveZoneGroup {
 public:
  ActiveZoneGroup(Console& console, ZoneGroup group) : console_(console), group_(group) {
    console_.SetZoneGroupActive(group_, true);
  }
  ~ActiveZoneGroup() { console_.SetZoneGroupActive(group_, false); }
  ActiveZoneGroup(const ActiveZoneGroup&) = delete;
  ActiveZoneGroup& operator=(const ActiveZoneGroup&) = delete;

 private:
  Console& console_;
  ZoneGroup group_;
};

}  // namespace tallywick
