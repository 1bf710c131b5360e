// --rpn without keys: each word of a line calls the calculator's own steps
// (the entry's rule for each digit, the lift of a new number, an operation
// or a memory command closing the entry) on a program whose console draws
// nothing, and a raised error goes to the program's error trap, which names
// the message.  No key is pressed, no page drawn and no run unwound to end a
// line; the answer is the one the calculator screen gives for the same keys.
#pragma once

#include <string>
#include <string_view>

#include "app/options.h"
#include "app/program.h"
#include "calculator/calculator_state.h"
#include "console/console.h"
#include "shell/rpn_words.h"
#include "shell/shell_answer.h"
#include "shell/silent_backend.h"

namespace tallywick {

// The output of a good line: X (`x`, the number the X field stands for) as
// the number text the screen shows ("16", "-5", ".6666666666666667"; with
// request.plain its plain form), with request.stack the four levels of
// `registers` (level 4 first) before it, one per line.
std::string RpnOutput(const CalcRegisters& registers, Double x, const ShellRequest& request);

class RpnRun {
 public:
  RpnRun();
  RpnRun(const RpnRun&) = delete;
  RpnRun& operator=(const RpnRun&) = delete;

  // The registers every line starts from: all zero (X, the stack, the
  // memories, the lift flag), as on a calculator just started, until set
  // (--keep).  After a line, CalculatorOf() holds what it left.
  void SetStartRegisters(const CalcRegisters& registers) { start_ = registers; }

  // The words of `line` from the start registers; a good line's output is
  // RpnOutput's.
  ShellAnswer Line(std::string_view line, const ShellRequest& request);

  Calculator& CalculatorOf() { return program_.calculator(); }

 private:
  ShellAnswer Run(const ShellRequest& request);

  SilentBackend backend_;  // no steps: nothing is ever read from it
  Console console_;
  Program program_;
  CalcRegisters start_;
  LineWords words_;  // the last line's steps, its storage kept for the next
};

}  // namespace tallywick
