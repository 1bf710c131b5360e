// The console: four text pages, one output position, current colours, a
// hidden cursor, the keyboard with its function-key traps.  Rows and columns
// count from 1.  An argument out of range raises kIllegalOperation.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/key_code.h"
#include "console/page.h"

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
  void SetColours(int foreground, int background);  // foreground + 16 for blink

  // --- writing and reading back (on the active page) ------------------------
  void WriteText(std::string_view text);
  void WriteLine(std::string_view text);
  void WriteSpaces(int count);
  void ClearPage();
  std::uint8_t ReadCharAt(int row, int column) const;

  // --- keyboard -------------------------------------------------------------
  void Beep();
  KeyCode PollKey();  // never waits; "" when no key is waiting
  void SetFunctionKeyText(int key, std::string_view text);
  void SetKeyTrapHandler(int key, std::function<void()> handler);
  void EnableKeyTrap(int key);
  void DisableKeyTrap(int key);
  void SetNumLock();
  [[noreturn]] void EndProgram();  // throws ProgramEnd{0}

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

 private:
  struct KeyTrap {
    TrapState state = TrapState::kOff;
    std::function<void()> handler;
  };

  void PutCharacter(std::uint8_t code);
  void CheckKeyNumber(int key) const;
  bool ConsumedByTrap(const KeyCode& key);
  std::deque<int>::iterator NextDeliverable();

  ConsoleBackend& backend_;
  std::array<Page, kPageCount> pages_{};
  int active_ = 0;
  int visible_ = 0;
  bool text_mode_selected_ = false;  // set by the first SetPages
  int row_ = 1;
  int column_ = 1;
  std::uint8_t attribute_ = kNormalAttribute;
  std::array<KeyTrap, 10> traps_{};
  std::deque<int> pending_;                    // trapped presses, in the order recorded
  std::array<std::string, 10> key_texts_{};    // what F1..F10 type instead of themselves
  std::deque<KeyCode> typed_;                  // keys queued ahead of the back-end's
};

}  // namespace tallywick
