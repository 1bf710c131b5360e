#include "shell/silent_run.h"

#include <stdexcept>

#include "app/options.h"
#include "ascii/ascii_trim.h"

namespace tallywick {

SilentRun::SilentRun(SilentScreen screen)
    : screen_(screen),
      waiting_at_(screen == SilentScreen::kCalculator ? Place::kCalcKeyLoop : Place::kConversionMenu),
      backend_([this] { return !program_->ShownErrorMessage().empty(); }) {
  console_.emplace(backend_);
  console_->KeepNoCopyFields();  // nothing is copied from a screen that shows nothing
  // Multi-page mode: both screens are drawn once, here, and F10 only shows
  // the other page (single-page mode would draw the conversion screen anew
  // for every line that goes there).
  program_.emplace(*console_, ProgramOptions{});
  backend_.AddKey(CharacterKey(' '), 0);  // any key ends the title
  if (screen == SilentScreen::kConversion) backend_.AddKey(FKey(10), 0);
  if (program_->Run() != kKeysUsedUp) throw std::logic_error("the program did not start on the silent console");
  start_console_.emplace(*console_);
  start_program_.emplace(*program_);
  backend_.Clear();
}

void SilentRun::Restart() {
  backend_.Clear();
  if (!started_) return;
  started_ = false;
  console_.emplace(*start_console_);
  program_.emplace(*start_program_);
}

ShellAnswer SilentRun::Run(const std::function<std::string(int word)>& refused) {
  started_ = true;
  // The calculator's entry step and the conversion menu wait for a key in
  // the loop of their place; entering it again waits there once more.
  const int status = program_->Resume(waiting_at_);
  ShellAnswer answer;
  switch (status) {
    case kKeysUsedUp: break;
    case kErrorShown:
      answer.status = kExitFatalError;
      answer.message = TrimmedOf(program_->ShownErrorMessage());
      break;
    case kKeyRefused:
      answer.status = kExitUsage;
      answer.message = refused(backend_.CurrentWord());
      break;
    default:  // the fatal report
      answer.status = kExitFatalError;
      answer.message =
          program_->FatalReport().empty() ? "the program ended without an answer" : program_->FatalReport();
      break;
  }
  return answer;
}

}  // namespace tallywick
