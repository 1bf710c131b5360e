// The whole program on one console: start-up, the two working screens, the
// error trap and the dispatcher that runs whichever fixed place comes next.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"
#include "app/continue_at.h"
#include "console/program_end.h"
#include "errors/raised_error.h"

namespace tallywick {

class Calculator;
class Conversion;

// The equipment byte of a PC with two diskette drives: single-page mode.
inline constexpr std::uint8_t kSinglePageEquipmentByte = 0x6D;

struct ProgramOptions {
  // Chooses the start mode as a PC's equipment-list byte would: 0x2D and
  // 0x3D start in multi-page mode, 0x6D and 0x2F in single-page mode.
  std::uint8_t equipment_byte = 0x2D;
};

class Program {
 public:
  Program(Console& console, ProgramOptions options);
  // A copy of `other` on the same console, its screens' state as it stands:
  // with a copy of the console, a program to go on from that moment again.
  Program(const Program& other);
  Program& operator=(const Program&) = delete;
  ~Program();

  // Runs StartUp and then the dispatcher until the program ends; returns the
  // exit status (kExitNormal after Esc; kScriptUsedUp when a test script runs out).
  // The fatal report ends the run with kExitFatalError.
  int Run();
  // Runs the dispatcher from `place` without the start-up: for a copy of a
  // program that stopped while it waited for a key there.
  int Resume(Place place);

  Calculator& calculator() { return *calculator_; }
  Conversion& conversion() { return *conversion_; }
  const Calculator& calculator() const { return *calculator_; }
  const Conversion& conversion() const { return *conversion_; }
  bool SinglePageMode() const { return single_page_mode_; }
  // The screen on show: the title until its key, then the working screen of
  // the visible page, told apart as F10 tells them.
  enum class Screen { kTitle, kCalculator, kConversion };
  Screen ShownScreen() const;
  bool SecondLegendShown() const { return second_legend_shown_; }
  // The report line of a fatal error ("ERROR  7 ERROR LINE  1000 "), empty
  // when the run did not end with one.
  const std::string& FatalReport() const { return fatal_report_; }
  // The message the error trap showed last, as the screen shows it (" Out of
  // Range "); empty while none was shown.
  std::string_view ShownErrorMessage() const { return shown_error_message_; }

  // The error trap: shows the message of a handled code and names the place
  // to resume at; any other code ends the program with the fatal report
  // (throws ProgramEnd{kExitFatalError}).
  Place ErrorDispatch(const RaisedError& error);

 private:
  int Dispatch(Place next, bool start_up);
  void StartUp();
  void WaitForTitleKey();
  void SwitchScreenHandler();
  void ToggleLegendHandler();
  [[noreturn]] void FatalErrorReport(const RaisedError& error);
  [[noreturn]] void RunPlace(Place place);

  Console& console_;
  ProgramOptions options_;
  std::unique_ptr<Calculator> calculator_;
  std::unique_ptr<Conversion> conversion_;
  bool single_page_mode_ = false;     // 0: multi-page, 1: every screen on page 0
  bool second_legend_shown_ = false;  // the calculator shows its logic legend
  bool title_shown_ = false;          // the title waits for its key
  std::string fatal_report_;          // the line FatalErrorReport wrote
  std::string_view shown_error_message_;  // the message the error trap showed last
};

}  // namespace tallywick
