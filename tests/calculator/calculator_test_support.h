// Helpers for the calculator's tests: key sequences written as words, the
// whole program on a scripted console, and reading fields and pages back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "calculator/calculator.h"
#include "console/console.h"
#include "console/display_pages.h"
#include "console/scripted_backend.h"

namespace tallywick::test {

// Keys written as words separated by blanks: names of keys ("Enter", "BS",
// "Tab", "STab", "Del", "Esc", "^C", "F1".."F10", "SF1".."SF10",
// "CF1".."CF10", "AF1".."AF10", "X90" for 0;90), and otherwise each
// character is one ordinary key ("12.5" is four keys).
std::vector<KeyCode> Keys(std::string_view words);

// The characters of a row from `column`, `count` of them, as code page 437 bytes.
std::string CellText(const Page& page, int row, int column, int count);
// One mark per cell: '.' normal, 'R' reverse, '?' any other colour.
std::string CellColours(const Page& page, int row, int column, int count);

// A page as 25 lines of 80 characters, code page 437 shown as UTF-8.
std::string PageText(const Page& page);
// A page's colours as 25 lines of 80 marks (see CellColours).
std::string PageColours(const Page& page);
std::string ReadGoldenFile(std::string_view name);

// The whole program on a scripted console, dismissing the title with a key.
class ProgramRun {
 public:
  explicit ProgramRun(std::uint8_t equipment_byte = 0x2D);

  // Types the keys (one chunk) and runs the program until the script is used
  // up; the program stays as it stood, waiting for the next key.
  int Run(std::string_view words);
  // The same with several chunks, each released at a wait of the program.
  int RunChunks(const std::vector<std::string>& chunks);

  Program& program() { return *program_; }
  Calculator& calculator() { return program_->calculator(); }
  CalcRegisters& registers() { return calculator().Registers(); }
  ScriptedBackend& backend() { return backend_; }
  Console& console() { return console_; }
  // The page the calculator is drawn on (2, or 0 in single-page mode).
  const Page& CalculatorPage() const;
  std::string XField() const;  // row 21, columns 52 to 75

 private:
  std::uint8_t equipment_byte_;
  ScriptedBackend backend_;
  Console console_{backend_};
  std::unique_ptr<Program> program_;
};

}  // namespace tallywick::test
