// The calculator screen: its page, its registers and the loop that reads keys
// and runs operations.  The fixed places CalculatorLoop, CalcRestart and
// CalcKeyLoop never return: control leaves them by an exception (ContinueAt
// from the F10 handler, RaisedError from an operation, ProgramEnd from Esc),
// which the program's dispatcher catches.
#pragma once

#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "console/console.h"

namespace tallywick {

class Calculator {
 public:
  explicit Calculator(Console& console);

  // --- the fixed places ------------------------------------------------------
  [[noreturn]] void CalculatorLoop();  // ShowAllRegisters with X as it starts, then CalcRestart
  [[noreturn]] void CalcRestart();     // a fresh entry, then CalcKeyLoop
  [[noreturn]] void CalcKeyLoop();     // resumes the entry (or a waiting memory prompt) as kept

  // --- the page --------------------------------------------------------------
  void DrawCalculatorScreen();  // clears the active page: frame, texts, fixed legends
  void DrawMathLegend();        // F1 to F4 with their Shift, Alt and Ctrl forms
  void DrawLogicLegend();       // F5 to F8, Shift-F5 and Shift-F6
  void ShowStack();
  void ShowAllRegisters();      // the stack, the memories and the X field as last shown
  void ShowX();                 // X at row 21, column 52

  // A number the keyboard cannot type (a sign, an exponent), given as its text
  // while the entry step waits with an empty entry line: X takes its value
  // with the stack lift of a typed number.  A text too large for a double
  // raises kOutOfRange.
  void EnterValue(std::string_view text);

  // --- the loop's steps for a caller without keys (the shell's words) -------
  // What the loop does when a key arrives, without a key and without the
  // redraw: the entry's rule for a digit or the point (false: the entry
  // refuses it, where the entry step beeps), the lift a new number makes
  // after each key the entry takes, and a key that closes the entry.
  bool TakeEntryCharacter(char key);
  void LiftForNewNumber();
  // An operation key (no memory action): the number typed goes into X, the
  // operation runs, the entry starts afresh.
  void CloseWithOperation(KeyAction action);
  // A memory key with its prompts answered: Clear Memory; Store or Recall of
  // memory `number` (1 to 6); or with `op` (kAdd ...) memory arithmetic on it.
  void CloseWithMemoryCommand(KeyAction command, KeyAction op, int number);
  // An empty entry, no memory prompt: as the loop begins each pass.
  void ResetEntry();

  // --- read-back -------------------------------------------------------------
  CalcRegisters& Registers() { return state_.registers; }
  const CalculatorState& State() const { return state_; }
  const std::string& EntryLine() const { return state_.entry_line; }
  // The number the X field stands for: the number being typed while there is
  // one (what the next operation key puts into X), else X.
  Double ShownX() const;

  // --- registers kept between runs (--keep) ----------------------------------
  // The registers the run starts with, before the screen is first shown:
  // all zero, or those kept at the end of an earlier run.
  void StartWithRegisters(const CalcRegisters& registers) { state_.registers = registers; }
  // The registers to keep at the end: as they stand, except that a number
  // being typed is X, with the lift flag set as after an operation, so that
  // the next run starts from what the X field stood for and a number typed
  // next pushes it.
  CalcRegisters RegistersToKeep() const;

  // --- error messages (calc_error.cc) --------------------------------------
  // Shows a message of the error trap in the calculator's error field, in
  // reverse video, until the next key reaches the entry step.
  void ShowCalcError(std::string_view message);

  // CalcErrorShown: set by ShowCalcError; the next key that reaches the entry
  // step blanks the message and clears it.
  bool calc_error_shown = false;
  // The message the error field shows ("" while none): gone when it is
  // blanked and when the page is drawn anew.
  const std::string& ShownCalcError() const { return shown_calc_error_; }

 private:
  enum class PassEnd { kRedraw, kRestart };

  // The loop (calculator_loop.cc).
  PassEnd RunPass();
  void ReadEntry();
  void TakeEntry();
  void EchoEntry();
  PassEnd Dispatch();
  void WriteXField(int column, const std::string& text, Double value);

  // The error field (calc_error.cc).
  void BlankCalcError();

  // The entry step (entry_step.cc).
  void EntryStep();
  bool TakeKey(const KeyCode& key);
  bool TakeDelete();
  void CloseEntry(KeyAction action);

  // The register display (register_display.cc).
  void ShowMemory(int index);
  void WriteMemoryValue(int index);
  void MarkMemoryBox(int index);

  // The memory command (memory_command.cc).
  PassEnd MemoryCommand();
  void ClearMemory();
  PassEnd RunMemoryPrompts();
  int ReadPromptKey(KeyAction& action);
  PassEnd StoreOrRecall(int index);
  PassEnd MemoryArithmetic(int index);
  PassEnd EndMemoryCommand(PassEnd end);

  Console& console_;
  CalculatorState state_;
  std::string shown_calc_error_;
};

}  // namespace tallywick
