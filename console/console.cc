#include "console/console.h"

#include <algorithm>
#include <utility>

#include "console/raise_sites.h"
#include "console/program_end.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

void CheckRange(int value, int low, int high, int site) {
  if (value < low || value > high) Raise(kIllegalOperation, site);
}

// A run of cells within one row of the page.
void CheckRun(int row, int first_column, int last_column, int site) {
  CheckRange(row, 1, kRows, site);
  CheckRange(first_column, 1, kColumns, site);
  CheckRange(last_column, first_column, kColumns, site);
}

void CheckZone(int row, int first_column, int last_column, const KeyCode& key, ZoneGroup group) {
  CheckRun(row, first_column, last_column, kSiteMarkZone);
  CheckRange(group, 0, kZoneGroupCount - 1, kSiteMarkZone);
  if (key.empty()) Raise(kIllegalOperation, kSiteMarkZone);
}

}  // namespace

Console::Console(ConsoleBackend& backend) : backend_(backend) {}

// ============================================================================
// Pages, position, colours
// ============================================================================

void Console::SetPages(int active, int visible) {
  CheckRange(active, 0, kPageCount - 1, kSiteSetPages);
  CheckRange(visible, 0, kPageCount - 1, kSiteSetPages);
  // Entering 80x25 text mode from another mode blanks every page and resets
  // the colours; the program enters it once, at the title screen.
  if (!text_mode_selected_) {
    text_mode_selected_ = true;
    pages_ = kBlankPages;
    for (ZoneMap& zones : zones_) zones.Clear();
    for (CopyFieldMap& fields : copy_fields_) fields.Clear();
    screen_copy_texts_ = {};
    attribute_ = kNormalAttribute;
  }
  active_ = active;
  visible_ = visible;
}

void Console::SetPages(int active) { SetPages(active, active); }

void Console::MoveCursor(int row, int column) {
  CheckRange(row, 1, kRows, kSiteMoveCursor);
  CheckRange(column, 1, kColumns, kSiteMoveCursor);
  row_ = row;
  column_ = column;
}

// The cursor is never shown: naming the visibility only checks it.
void Console::MoveCursor(int row, int column, int visibility) {
  CheckRange(visibility, 0, 1, kSiteMoveCursor);
  MoveCursor(row, column);
}

void Console::SetColours(Colours colours) {
  CheckRange(colours.foreground, 0, 31, kSiteSetColours);
  CheckRange(colours.background, 0, 7, kSiteSetColours);
  attribute_ = MakeAttribute(colours);
}

// ============================================================================
// Writing and reading back
// ============================================================================

// One character at the output position.  After column 80 the position stands
// past the row; the next character goes to column 1 of the next row.  Below
// row 25 the page scrolls up a row (no screen of the program goes there).
void Console::PutCharacter(std::uint8_t code) {
  if (column_ > kColumns) {
    column_ = 1;
    ++row_;
  }
  Page& page = pages_[active_];
  if (row_ > kRows) {
    std::move(page.begin() + kColumns, page.end(), page.begin());
    std::fill(page.end() - kColumns, page.end(), Cell{' ', attribute_});
    zones_[active_].ScrollUp();
    copy_fields_[active_].ScrollUp();
    row_ = kRows;
  }
  const int index = CellIndex(row_, column_);
  page[index] = Cell{code, attribute_};
  CellsWritten(index, 1);
  ++column_;
}

// A text that does not fit into the rest of the row starts at column 1 of
// the next row, unless it already starts at column 1.
void Console::WriteText(std::string_view text) {
  if (!drawing_) return;
  const int length = static_cast<int>(text.size());
  if (column_ != 1 && column_ + length - 1 > kColumns) {
    column_ = 1;
    ++row_;
  }
  if (length > 0 && row_ <= kRows && column_ + length - 1 <= kColumns) {  // within the row: no wrap, no scroll
    const int index = CellIndex(row_, column_);
    Cell* cell = &pages_[active_][index];
    for (char c : text) *cell++ = Cell{static_cast<std::uint8_t>(c), attribute_};
    CellsWritten(index, length);
    column_ += length;
    return;
  }
  for (char c : text) PutCharacter(static_cast<std::uint8_t>(c));
}

void Console::WriteLine(std::string_view text) {
  WriteText(text);
  column_ = 1;
  ++row_;
}

void Console::WriteSpaces(int count) {
  CheckRange(count, 0, 1 << 30, kSiteWriteSpaces);
  if (!drawing_) return;
  const int blanks = count % kColumns;
  if (blanks > 0 && row_ <= kRows && column_ + blanks - 1 <= kColumns) {  // within the row: no wrap, no scroll
    const int index = CellIndex(row_, column_);
    Cell* cell = &pages_[active_][index];
    std::fill(cell, cell + blanks, Cell{' ', attribute_});
    CellsWritten(index, blanks);
    column_ += blanks;
    return;
  }
  for (int i = 0; i < blanks; ++i) PutCharacter(' ');
}

// In the normal colours, as every screen clears, a copy of the blank page.
void Console::ClearPage() {
  if (!drawing_) return;
  if (attribute_ == kNormalAttribute) {
    pages_[active_] = kBlankPages[0];
  } else {
    pages_[active_].fill(Cell{' ', attribute_});
  }
  zones_[active_].Clear();
  copy_fields_[active_].Clear();
  screen_copy_texts_[active_] = nullptr;
  row_ = 1;
  column_ = 1;
}

std::uint8_t Console::ReadCharAt(int row, int column) const {
  CheckRange(row, 1, kRows, kSiteReadCharAt);
  CheckRange(column, 1, kColumns, kSiteReadCharAt);
  return pages_[active_][CellIndex(row, column)].code;
}

// ============================================================================
// Zones
// ============================================================================

void Console::MarkZone(int row, int first_column, int last_column, const KeyCode& key,
                       ZoneGroup group) {
  CheckZone(row, first_column, last_column, key, group);
  if (!drawing_) return;
  const Page& page = pages_[active_];
  while (last_column >= first_column && page[CellIndex(row, last_column)].code == ' ') --last_column;
  if (last_column < first_column) return;
  zones_[active_].Mark(Zone{row, first_column, last_column, key, group});
}

void Console::MarkBoxZone(int row, int first_column, int last_column, const KeyCode& key,
                          ZoneGroup group) {
  CheckZone(row, first_column, last_column, key, group);
  zones_[active_].Mark(Zone{row, first_column, last_column, key, group});
}

void Console::SetZoneGroupActive(ZoneGroup group, bool active) {
  CheckRange(group, 0, kZoneGroupCount - 1, kSiteMarkZone);
  if (group == kAlwaysActive) return;
  const std::uint32_t bit = 1U << group;
  active_groups_ = active ? (active_groups_ | bit) : (active_groups_ & ~bit);
}

// A key is itself.  A left-button press is the key of the zone under it in
// the last frame shown, if its group is on now; every other report is no key.
KeyCode Console::KeyOf(const InputEvent& event) const {
  if (const KeyCode* key = std::get_if<KeyCode>(&event)) return *key;
  const MouseEvent& mouse = std::get<MouseEvent>(event);
  if (mouse.button != MouseButton::kLeft || !mouse.press) return {};
  const Zone* zone = shown_zones_.At(mouse.row, mouse.column);
  if (zone == nullptr || !ZoneGroupActive(zone->group)) return {};
  return zone->key;
}

// ============================================================================
// Copy fields
// ============================================================================

bool Console::KeepsCopyField(int row, int first_column, int last_column) const {
  CheckRun(row, first_column, last_column, kSiteMarkCopyField);
  return copy_fields_kept_ && drawing_;
}

std::optional<std::string> Console::CopyTextAt(int row, int column) const {
  const CopyField* field = shown_copy_fields_.At(row, column);
  if (field == nullptr || !field->text) return std::nullopt;
  return field->text();
}

std::string Console::ScreenCopyText() const { return shown_screen_copy_text_ ? shown_screen_copy_text_() : ""; }

// ============================================================================
// Keyboard and function-key traps
// ============================================================================

void Console::Beep() { backend_.Beep(); }

void Console::SetNumLock() { backend_.SetNumLock(); }

void Console::EndProgram() { throw ProgramEnd{kExitNormal}; }

void Console::CheckKeyNumber(int key) const {
  CheckRange(key, 1, static_cast<int>(traps_.size()), kSiteFunctionKeyNumber);
}

void Console::SetFunctionKeyText(int key, std::string_view text) {
  CheckKeyNumber(key);
  CheckRange(static_cast<int>(text.size()), 0, 15, kSiteFunctionKeyText);
  key_texts_[key - 1] = text;
}

void Console::SetKeyTrapHandler(int key, std::function<void()> handler) {
  CheckKeyNumber(key);
  traps_[key - 1].handler = std::move(handler);
}

void Console::EnableKeyTrap(int key) {
  CheckKeyNumber(key);
  traps_[key - 1].state = TrapState::kOn;
}

// Turning a trap off discards a press that was waiting for delivery.
void Console::DisableKeyTrap(int key) {
  CheckKeyNumber(key);
  traps_[key - 1].state = TrapState::kOff;
  std::erase(pending_, key);
}

bool Console::TrapPending(int key) const {
  return std::find(pending_.begin(), pending_.end(), key) != pending_.end();
}

// A press of Fn (with or without Shift, Ctrl or Alt) while its trap is on or
// held is consumed and left pending for the next step boundary.
bool Console::ConsumedByTrap(const KeyCode& key) {
  const int number = FunctionKeyNumber(key);
  if (number == 0 || traps_[number - 1].state == TrapState::kOff) return false;
  if (!TrapPending(number)) pending_.push_back(number);
  return true;
}

void Console::PressNow(const KeyCode& key) {
  if (!ConsumedByTrap(key)) typed_.push_back(key);
}

// One key per poll: keys queued by PressNow come first, then the next key
// the back-end decodes.  A plain F1..F10 that carries a text types the text.
KeyCode Console::PollKey() {
  KeyCode key;
  if (!typed_.empty()) {
    key = std::move(typed_.front());
    typed_.pop_front();
  } else if (auto event = backend_.NextEvent()) {
    KeyCode decoded = KeyOf(*event);
    if (decoded.empty() || ConsumedByTrap(decoded)) return {};
    key = std::move(decoded);
  } else {
    return {};
  }
  const int scan = ScanCodeOf(key);
  if (scan >= scan::kF1 && scan < scan::kF1 + 10 && !key_texts_[scan - scan::kF1].empty()) {
    const std::string& text = key_texts_[scan - scan::kF1];
    for (std::size_t i = 1; i < text.size(); ++i) typed_.push_back(CharacterKey(text[i]));
    return CharacterKey(text[0]);
  }
  return key;
}

// The first pending press whose trap is on: the event the next step boundary
// delivers (end() when there is none).
std::deque<int>::iterator Console::NextDeliverable() {
  return std::find_if(pending_.begin(), pending_.end(),
                      [&](int key) { return traps_[key - 1].state == TrapState::kOn; });
}

// Delivers the first pending press whose trap is on (not held).  The handler
// returns, or transfers control by throwing; either way the trap is on again
// afterwards unless the handler turned it off.
void Console::StepBoundary() {
  const auto next = NextDeliverable();
  if (next == pending_.end()) return;
  KeyTrap& trap = traps_[*next - 1];
  pending_.erase(next);
  trap.state = TrapState::kHeld;
  struct Release {
    KeyTrap& trap;
    ~Release() {
      if (trap.state == TrapState::kHeld) trap.state = TrapState::kOn;
    }
  } release{trap};
  if (trap.handler) trap.handler();
}

KeyCode Console::WaitForKey() {
  for (;;) {
    StepBoundary();
    KeyCode key = PollKey();
    if (!key.empty()) return key;
    // A press just consumed by a trap is delivered at the next boundary,
    // without waiting for more input.
    if (NextDeliverable() != pending_.end()) continue;
    shown_zones_ = zones_[visible_];
    shown_copy_fields_ = copy_fields_[visible_];
    shown_screen_copy_text_ = screen_copy_texts_[visible_];
    backend_.WaitForInput(pages_[visible_]);
  }
}

}  // namespace tallywick
