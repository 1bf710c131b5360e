// Helpers for the calculator's tests: key scripts and the
// whole program on a scripted console.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "calculator/calculator.h"
#include "console/console.h"
#include "screen_common/display_pages.h"
#include "console/scripted_backend.h"
#include "tests/support/key_script.h"
#include "tests/support/page_golden.h"
#include "tests/support/page_text.h"

namespace tallywick::test {

using testing::CellColours;
using testing::CellText;
using testing::MatchesGoldenPage;
using testing::SamePage;

// The golden file `name` of the calculator's tests.
std::string GoldenPath(std::string_view name);

// The whole program on a scripted console, dismissing the title with a key.
class ProgramRun {
 public:
  explicit ProgramRun(std::uint8_t equipment_byte = 0x2D);

  // Types the keys of a key script ("12.5 <Enter> <F1> 3", see
  // tests/support/key_script.h) as one chunk and runs the program until the
  // script is used up; the program stays as it stood, waiting for the next
  // key.
  int Run(std::string_view script);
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
