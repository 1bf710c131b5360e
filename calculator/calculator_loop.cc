// The calculator loop: read keys through the entry step, echo the number
// being typed, lift the stack when a new number begins, and on an operation
// key move the number into X, run the operation and redraw.  The three fixed
// places are entered by the dispatcher and never return; a restart inside the
// loop is a turn of the loop, not a deeper call.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "screen_common/display_format.h"
#include "calculator/operations.h"
#include "calculator/register_stack.h"
#include "screen_common/plain_text.h"

namespace tallywick {

Calculator::Calculator(Console& console) : console_(console) {}

// X is as the run started it: 0, or the X kept from an earlier run.
void Calculator::CalculatorLoop() {
  state_.x_field_column = 0;  // nothing shown in the X field yet: show X
  ShowAllRegisters();
  CalcRestart();
}

void Calculator::CalcRestart() {
  ResetEntry();
  CalcKeyLoop();
}

// A memory command left at its prompt by F10 waits there again; otherwise
// the entry goes on where it stood.
void Calculator::CalcKeyLoop() {
  for (;;) {
    const PassEnd end = state_.memory_prompt != MemoryPrompt::kNone ? RunMemoryPrompts() : RunPass();
    if (end == PassEnd::kRedraw) {
      ShowStack();
      ShowX();
    }
    ResetEntry();
  }
}

void Calculator::ResetEntry() {
  state_.entry_line.clear();
  state_.calc_entry_open = true;
  state_.blank_x_pending = true;
  state_.key_action = KeyAction::kNone;
  state_.memory_prompt = MemoryPrompt::kNone;
}

// One pass: keys until an operation key, then the operation.
Calculator::PassEnd Calculator::RunPass() {
  ReadEntry();
  TakeEntry();
  return Dispatch();
}

// The number typed goes into X; an operation without one clears the lift flag.
void Calculator::TakeEntry() {
  if (state_.entry_line.empty()) {
    state_.registers.lift_flag = false;
  } else {
    state_.registers.register_x = ReadNumber(state_.entry_line);
  }
}

void Calculator::CloseWithOperation(KeyAction action) {
  TakeEntry();
  OperationFor(action)(state_.registers);
  ResetEntry();
}

void Calculator::ReadEntry() {
  while (state_.calc_entry_open) {
    EntryStep();
    if (state_.key_action != KeyAction::kNone) return;
    if (state_.blank_x_pending) {
      state_.blank_x_pending = false;
      console_.MoveCursor(kXFieldRow, kXFieldColumn, 0);
      console_.WriteSpaces(kFieldWidth);
    }
    LiftForNewNumber();
    EchoEntry();
  }
}

Double Calculator::ShownX() const {
  return state_.entry_line.empty() ? state_.registers.register_x : ReadNumber(state_.entry_line);
}

CalcRegisters Calculator::RegistersToKeep() const {
  CalcRegisters kept = state_.registers;
  // At a register-number prompt the entry line holds the prompt's keys, not a number.
  if (state_.memory_prompt == MemoryPrompt::kNone && !state_.entry_line.empty()) {
    kept.register_x = ReadNumber(state_.entry_line);
    kept.lift_flag = true;
  }
  return kept;
}

// The stack lift: a new number pushes the old X when the last operation left
// the lift flag set.
void Calculator::LiftForNewNumber() {
  if (!state_.registers.lift_flag) return;
  state_.registers.lift_flag = false;
  PushX(state_.registers);
  ShowStack();
}

// Read first, so that a number out of range raises with nothing changed; then
// the lift of a new number, and X takes the value as the operation key after
// a typed number would give it.  The entry line stays empty.
void Calculator::EnterValue(std::string_view text) {
  const Double value = ReadNumber(text);
  LiftForNewNumber();
  state_.registers.register_x = value;
}

// "." shows as "0." and "0" as "0"; any other entry as its value in the
// format of its own text ("000123" leaves room for the zeros: "     123.").
void Calculator::EchoEntry() {
  const std::string& entry = state_.entry_line;
  const Double value = ReadNumber(entry);
  std::string text;
  if (entry == ".") {
    text = "0.";
  } else if (entry == "0") {
    text = "0";
  } else {
    text = FormatNumber(ChooseDisplayFormat(entry), value);
  }
  WriteXField(kEntryEchoColumn, text, value);
}

Calculator::PassEnd Calculator::Dispatch() {
  const KeyAction action = state_.key_action;
  if (IsMemoryAction(action)) return MemoryCommand();
  OperationFor(action)(state_.registers);
  return PassEnd::kRedraw;
}

// X in the format of its text without the sign position.
void Calculator::ShowX() {
  if (!console_.Drawing()) return;
  const Double x = state_.registers.register_x;
  console_.MoveCursor(kXFieldRow, kXFieldColumn, 0);
  console_.WriteSpaces(kFieldWidth);
  WriteXField(kXFieldColumn, FormatNumber(ChooseDisplayFormat(SignlessText(x)), x), x);
}

// Writes into the X field and keeps what stands there, for the full redisplay.
// The field, and the calculator page as a whole, copies `value`: the number
// the text shows (X, or the number being typed).
void Calculator::WriteXField(int column, const std::string& text, Double value) {
  console_.MoveCursor(kXFieldRow, column, 0);
  console_.WriteText(text);
  state_.x_field_text = text;
  state_.x_field_column = column;
  const auto plain = [value] { return PlainNumber(value); };
  console_.MarkCopyField(kXFieldRow, kXBoxFirstColumn, kXBoxLastColumn, plain);
  console_.SetScreenCopyText(plain);
}

}  // namespace tallywick
