// The memory keys: Clear Memory (Shift-Tab), Store (F1) and Recall (F2).
// Store and Recall wait at a register-number prompt; an arithmetic key there
// turns either into memory arithmetic, which waits at a second prompt.  The
// prompt keys come through the entry step, and a command left at a prompt by
// F10 waits at the same prompt when the calculator comes back.
#include "calculator/calculator.h"
#include "calculator/calculator_frame.h"
#include "calculator/raise_sites.h"
#include "calculator/register_stack.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

// A memory's field shows it as a single: a value that no single can hold
// raises kOutOfRange here, before the memory takes it.
void RaiseUnlessShownAsSingle(Double value) { static_cast<void>(ToSingle(value)); }

}  // namespace

Calculator::PassEnd Calculator::MemoryCommand() {
  if (state_.key_action == KeyAction::kClearMemory) {
    ClearMemory();
    return PassEnd::kRestart;
  }
  state_.memory_command = state_.key_action;
  state_.memory_prompt = MemoryPrompt::kFirst;
  return RunMemoryPrompts();
}

void Calculator::CloseWithMemoryCommand(KeyAction command, KeyAction op, int number) {
  TakeEntry();
  if (command == KeyAction::kClearMemory) {
    ClearMemory();
  } else {
    state_.memory_command = command;
    state_.memory_op = op;
    state_.memory_prompt = op == KeyAction::kNone ? MemoryPrompt::kFirst : MemoryPrompt::kSecond;
    if (op == KeyAction::kNone) {
      StoreOrRecall(number - 1);
    } else {
      MemoryArithmetic(number - 1);
    }
  }
  ResetEntry();
}

void Calculator::ClearMemory() {
  for (int index = 0; index < 6; ++index) {
    state_.registers.memory_register[index] = Double();
    console_.MoveCursor(kMemoryRow[index], kMemoryCol[index], 0);
    console_.WriteSpaces(15);
    console_.MoveCursor(kMemoryRow[index], kMemoryCol[index], 0);
    console_.WriteText("0.");
    MarkMemoryBox(index);
  }
}

// Each key at a prompt is judged on its own: "1" to "6" choose a memory, the
// four arithmetic keys (first prompt only) choose memory arithmetic, Enter
// abandons the command, and every other key beeps and leaves nothing behind.
Calculator::PassEnd Calculator::RunMemoryPrompts() {
  for (;;) {
    KeyAction action = KeyAction::kNone;
    const int number = ReadPromptKey(action);
    if (number != 0) {
      return state_.memory_prompt == MemoryPrompt::kFirst ? StoreOrRecall(number - 1)
                                                           : MemoryArithmetic(number - 1);
    }
    if (action == KeyAction::kEnter) return EndMemoryCommand(PassEnd::kRestart);
    if (state_.memory_prompt == MemoryPrompt::kFirst && IsArithmeticAction(action)) {
      state_.memory_op = action;
      state_.memory_prompt = MemoryPrompt::kSecond;
      continue;
    }
    console_.Beep();
  }
}

// Reads one prompt key through the entry step.  Returns the memory number 1
// to 6 it chooses, or 0; `action` gets the KeyAction of an operation key
// (kNone for a digit or the point).  The entry line is empty and KeyAction
// holds the command's own action before and after, whatever the key was.
int Calculator::ReadPromptKey(KeyAction& action) {
  state_.entry_line.clear();
  state_.key_action = state_.memory_command;
  {
    // A click on a memory box while the prompt waits is that memory's digit.
    const ActiveZoneGroup boxes(console_, kMemoryPromptZones);
    EntryStep();
  }
  // The line was empty, so the step returned either with the one character
  // typed or (line still empty) for an operation key.
  const std::string typed = state_.entry_line;
  action = typed.empty() ? state_.key_action : KeyAction::kNone;
  state_.entry_line.clear();
  state_.key_action = state_.memory_command;
  return typed.size() == 1 && typed[0] >= '1' && typed[0] <= '6' ? typed[0] - '0' : 0;
}

// Store keeps the full double in the memory and shows it as a single; Recall
// pushes X whatever the lift flag says and returns for the stack and X redraw.
Calculator::PassEnd Calculator::StoreOrRecall(int index) {
  CalcRegisters& r = state_.registers;
  if (state_.memory_command == KeyAction::kStore) {
    RaiseUnlessShownAsSingle(r.register_x);
    r.memory_register[index] = r.register_x;
    ShowMemory(index);
    r.lift_flag = true;
    return EndMemoryCommand(PassEnd::kRestart);
  }
  PushX(r);
  r.register_x = r.memory_register[index];
  r.lift_flag = true;
  return EndMemoryCommand(PassEnd::kRedraw);
}

// The memory M combined with X: M + X, M - X, M / X or M * X.  X and the
// stack stay; a result that cannot be had, or not shown, leaves M as it was.
Calculator::PassEnd Calculator::MemoryArithmetic(int index) {
  CalcRegisters& r = state_.registers;
  const Double m = r.memory_register[index];
  const Double x = r.register_x;
  Double result;
  switch (state_.memory_op) {
    case KeyAction::kAdd: result = m + x; break;
    case KeyAction::kSubtract: result = m - x; break;
    case KeyAction::kDivide:
      if (x.IsZero()) Raise(kDivisionByZero, kSiteMemoryDivide);
      result = m / x;
      break;
    default: result = m * x; break;
  }
  RaiseUnlessShownAsSingle(result);
  r.memory_register[index] = result;
  ShowMemory(index);
  r.lift_flag = true;
  return EndMemoryCommand(PassEnd::kRestart);
}

Calculator::PassEnd Calculator::EndMemoryCommand(PassEnd end) {
  state_.memory_prompt = MemoryPrompt::kNone;
  return end;
}

}  // namespace tallywick
