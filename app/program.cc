// The dispatcher: runs the next fixed place until control leaves it.  Every
// transfer of control unwinds to here, so any number of F10 switches and
// errors leaves the stack as it was.
#include "app/program.h"

#include <exception>

#include "app/error_messages.h"
#include "app/raise_sites.h"
#include "calculator/calculator.h"
#include "conversion/conversion.h"

namespace tallywick {

Program::Program(Console& console, ProgramOptions options)
    : console_(console),
      options_(options),
      calculator_(std::make_unique<Calculator>(console)),
      conversion_(std::make_unique<Conversion>(console)) {}

Program::Program(const Program& other)
    : console_(other.console_),
      options_(other.options_),
      calculator_(std::make_unique<Calculator>(*other.calculator_)),
      conversion_(std::make_unique<Conversion>(*other.conversion_)),
      single_page_mode_(other.single_page_mode_),
      second_legend_shown_(other.second_legend_shown_),
      title_shown_(other.title_shown_),
      fatal_report_(other.fatal_report_),
      shown_error_message_(other.shown_error_message_) {}

Program::~Program() = default;

void Program::RunPlace(Place place) {
  switch (place) {
    case Place::kCalculatorLoop: calculator_->CalculatorLoop();
    case Place::kCalcRestart: calculator_->CalcRestart();
    case Place::kCalcKeyLoop: calculator_->CalcKeyLoop();
    case Place::kConversionMenu: conversion_->ConversionMenu();
  }
  std::terminate();  // every place runs until control leaves it
}

int Program::Run() { return Dispatch(Place::kCalculatorLoop, true); }

int Program::Resume(Place place) { return Dispatch(place, false); }

// One turn of the dispatcher: run `next` and learn where control goes on.
// A raised error goes to the error trap, which names the place to resume at;
// a failure that is not a raised error ends the program with the report.
int Program::Dispatch(Place next, bool start_up) {
  bool started = !start_up;
  for (;;) {
    try {
      try {
        if (!started) {
          started = true;
          StartUp();
        }
        RunPlace(next);
      } catch (const ContinueAt& transfer) {
        next = transfer.place;
      } catch (const RaisedError& error) {
        next = ErrorDispatch(error);
      } catch (const std::exception&) {
        FatalErrorReport(RaisedError{kUnexpectedFailure, kSiteUnexpectedFailure});
      }
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }
}

}  // namespace tallywick
