// The whole program on the scripted back-end, driven by arbitrary key
// sequences.
//
// The first byte is the equipment byte (the start mode).  Every other byte is
// one key from a table of the keys both screens know and some they refuse:
// digits, operators, letters, Enter, Backspace, Tab, Shift-Tab, Delete, Esc,
// F1 to F10 with their Shift, Ctrl and Alt forms, cursor keys, and F9 and F10
// pressed "now" (delivered as a keyboard interrupt would).  A key with the top
// bit set is typed ahead, in the same read as the key before it.
//
// Checked at every wait after the title: each register, memory and the
// conversion's working number is a valid Double; the entry line and the four
// conversion texts have their forms; the page shown is the calculator or the
// conversion page, on the page its mode uses.  At the end: the run ended by
// Esc (status 0, page 0 blank) or by the script running out; anything else,
// a fatal report or an exception past the dispatcher, is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "calculator/calculator.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "conversion/conversion.h"
#include "screen_common/trap_keys.h"

namespace tallywick {
namespace {

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "program_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

struct TableKey {
  KeyCode key;
  bool press_now = false;
};

KeyCode Scan(int code) { return ExtendedKey(static_cast<std::uint8_t>(code)); }

// 128 keys; the keys both screens act on most stand more than once.
std::vector<TableKey> BuildKeyTable() {
  std::vector<TableKey> table;
  const auto chars = [&table](std::string_view text) {
    for (char c : text) table.push_back({CharacterKey(c)});
  };
  chars("0123456789.+-*/");
  chars({"\r\b\t", 3});
  table.push_back({Scan(scan::kShiftTab)});
  table.push_back({Scan(scan::kDelete)});
  for (std::uint8_t first : {scan::kF1, scan::kShiftF1, scan::kCtrlF1, scan::kAltF1}) {
    for (int n = 1; n <= 10; ++n) table.push_back({FunctionKeyCode(first, n)});
  }
  for (std::uint8_t first : {scan::kF1, scan::kShiftF1, scan::kCtrlF1, scan::kAltF1}) {
    table.push_back({FunctionKeyCode(first, kToggleLegendKey), true});
    table.push_back({FunctionKeyCode(first, kSwitchScreenKey), true});
  }
  chars("abcdefABCDEF\x1b");
  for (int code : std::initializer_list<int>{scan::kUp, scan::kDown, scan::kLeft, scan::kRight, scan::kHome, scan::kEnd, scan::kPageUp,
                   scan::kPageDown, scan::kInsert, scan::kF11, scan::kF12, scan::kUnknown, 3, 16, 30}) {
    table.push_back({Scan(code)});
  }
  chars({" xZ\n\x7f\xe1\x03=,%", 10});
  chars("12345\r");
  table.push_back({FKey(kSwitchScreenKey)});
  chars("09/");
  table.push_back({FKey(1)});
  table.push_back({FKey(2)});
  chars("-\b");
  table.push_back({FKey(3)});
  table.push_back({FKey(kToggleLegendKey)});
  chars("7.3\r");
  table.push_back({FKey(kSwitchScreenKey)});
  chars("5");
  Require(table.size() == 128, "the key table is not 128 keys");
  return table;
}

const std::vector<TableKey>& KeyTable() {
  static const std::vector<TableKey> table = BuildKeyTable();
  return table;
}

void RequireValid(Double value, const char* what) {
  if (value.IsZero()) {
    Require(!value.Negative(), "a negative zero", what);
    return;
  }
  const std::uint64_t low = std::uint64_t{1} << 55;
  Require(value.Significand() >= low && value.Significand() < 2 * low, "significand out of range", what);
  Require(value.Exponent() >= -183 && value.Exponent() <= 71, "exponent out of range", what);
}

bool Only(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

void CheckCalculator(const Calculator& calculator) {
  const CalculatorState& state = calculator.State();
  const CalcRegisters& r = state.registers;
  RequireValid(r.register_x, "X");
  for (int level = 1; level <= 4; ++level) RequireValid(r.StackLevel(level), "a stack level");
  for (int memory = 1; memory <= 6; ++memory) RequireValid(r.MemoryRegister(memory), "a memory");
  const std::string& entry = state.entry_line;
  Require(entry.size() <= 16 && Only(entry, "0123456789.") && entry.find('.') == entry.rfind('.'),
          "an entry line out of its form", entry);
}

void CheckConversion(Conversion& conversion) {
  const ConversionState& state = conversion.State();
  RequireValid(state.work_value, "the working number");
  // The complement of a 7-character decimal text of value 0 ("-0000000") is the longest.
  Require(state.decimal_text.size() <= 8 && Only(state.decimal_text, "0123456789- "), "DecimalText",
          state.decimal_text);
  Require(state.hex_text.size() <= 5 && Only(state.hex_text, "0123456789ABCDEFabcdef"), "HexText",
          state.hex_text);
  Require(state.binary_text.size() <= 25 && Only(state.binary_text, "01 "), "BinaryText", state.binary_text);
  Require(state.octal_text.size() <= 7 && Only(state.octal_text, "01234567"), "OctalText", state.octal_text);
}

// Row 1 names the screen: "Calculator Program" or "Conversion Program" from column 30.
void CheckShownPage(const Console& console, const Page& shown, bool single_page) {
  const std::uint8_t marker = shown[CellIndex(1, 31)].code;
  Require(marker == 'a' || marker == 'o', "neither working screen is shown");
  const int expected = single_page ? 0 : (marker == 'a' ? 2 : 3);
  Require(console.VisiblePage() == expected, "the screen is shown on another page");
}

class Run {
 public:
  explicit Run(std::uint8_t equipment_byte) : program_(console_, ProgramOptions{equipment_byte}) {
    backend_.Attach(&console_);
    backend_.SetWaitHook([this] { AtWait(); });
  }

  void Script(std::string_view keys) {
    std::vector<KeyCode> chunk;
    const auto flush = [&] {
      if (!chunk.empty()) backend_.Type(chunk);
      chunk.clear();
    };
    for (const char byte : keys) {
      const auto b = static_cast<std::uint8_t>(byte);
      const TableKey& entry = KeyTable()[b & 127];
      if (entry.press_now) {
        flush();
        backend_.PressNow(entry.key);
        continue;
      }
      if ((b & 128) == 0) flush();
      chunk.push_back(entry.key);
    }
    flush();
  }

  void RunToEnd() {
    int status = 0;
    try {
      status = program_.Run();
    } catch (...) {
      Require(false, "an exception went past the dispatcher");
    }
    Require(program_.FatalReport().empty(), "the fatal report", program_.FatalReport());
    Require(status == 0 || status == kScriptUsedUp, "an unexpected exit status", std::to_string(status));
    if (status == 0) CheckEnded();
  }

 private:
  void AtWait() {
    if (waits_++ == 0) return;  // the title
    CheckShownPage(console_, backend_.Shown(), program_.SinglePageMode());
    CheckCalculator(program_.calculator());
    CheckConversion(program_.conversion());
  }

  // Esc: page 0 active, shown and blank.
  void CheckEnded() {
    Require(console_.VisiblePage() == 0 && console_.ActivePage() == 0, "Esc left another page shown");
    for (const Cell& cell : console_.PageCells(0)) Require(cell.code == ' ', "Esc left page 0 written on");
  }

  ScriptedBackend backend_;
  Console console_{backend_};
  Program program_;
  long waits_ = 0;
};

}  // namespace
}  // namespace tallywick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  tallywick::Run run(data[0]);
  run.Script(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  run.RunToEnd();
  return 0;
}
