// Every operation of the calculator keys, as functions over the registers,
// and the table that picks one by its KeyAction.  They draw nothing.  An
// operation that cannot give a result raises before it has written any
// register, so X, the stack and the lift flag keep what they held.
#pragma once

#include "calculator/calculator_state.h"
#include "calculator/key_action.h"

namespace tallywick {

// The operations, each with the KeyAction that runs it.
void EnterX(CalcRegisters& r);         // kEnter: push X
void Add(CalcRegisters& r);            // kAdd: level 1 + X
void Subtract(CalcRegisters& r);       // kSubtract: level 1 - X
void Divide(CalcRegisters& r);         // kDivide: level 1 / X
void Multiply(CalcRegisters& r);       // kMultiply: level 1 * X
void ClearX(CalcRegisters& r);         // kClear: X takes level 1
void ClearStackOp(CalcRegisters& r);   // kClearStack: levels 1 to 4 become 0
void Square(CalcRegisters& r);         // kSquare: X * X
void ChangeSign(CalcRegisters& r);     // kChangeSign: -X
void LogicalAnd(CalcRegisters& r);     // kAnd: level 1 AND X, 16 bits
void LogicalOr(CalcRegisters& r);      // kOr: level 1 OR X
void LogicalXor(CalcRegisters& r);     // kXor: level 1 XOR X
void LogicalNot(CalcRegisters& r);     // kNot: NOT X
void Roll(CalcRegisters& r);           // kRoll: roll the stack through X
void PowerOp(CalcRegisters& r);        // kPower: level 1 raised to X
void Reciprocal(CalcRegisters& r);     // kReciprocal: 1 / X
void LogicalImp(CalcRegisters& r);     // kImp: (NOT level 1) OR X
void LogicalEqu(CalcRegisters& r);     // kEqu: NOT (level 1 XOR X)
void Root(CalcRegisters& r);           // kRoot: level 1 raised to 1 / X
void Swap(CalcRegisters& r);           // kSwap: X and level 1 exchange
void SquareRootOp(CalcRegisters& r);   // kSquareRoot: square root of X
void AbsoluteValue(CalcRegisters& r);  // kAbsoluteValue: X without its sign

using Operation = void (*)(CalcRegisters&);

struct OperationRow {
  KeyAction action;
  Operation operation;
};

// OperationTable: the operation of each KeyAction.  Clear Memory, Store and
// Recall belong to the memory command and have no row.
inline constexpr OperationRow kOperationTable[] = {
    {KeyAction::kEnter, EnterX},           {KeyAction::kAdd, Add},
    {KeyAction::kSubtract, Subtract},      {KeyAction::kDivide, Divide},
    {KeyAction::kMultiply, Multiply},      {KeyAction::kClear, ClearX},
    {KeyAction::kClearStack, ClearStackOp}, {KeyAction::kSquare, Square},
    {KeyAction::kChangeSign, ChangeSign},  {KeyAction::kAnd, LogicalAnd},
    {KeyAction::kOr, LogicalOr},           {KeyAction::kXor, LogicalXor},
    {KeyAction::kNot, LogicalNot},         {KeyAction::kRoll, Roll},
    {KeyAction::kPower, PowerOp},          {KeyAction::kReciprocal, Reciprocal},
    {KeyAction::kImp, LogicalImp},         {KeyAction::kEqu, LogicalEqu},
    {KeyAction::kRoot, Root},              {KeyAction::kSwap, Swap},
    {KeyAction::kSquareRoot, SquareRootOp}, {KeyAction::kAbsoluteValue, AbsoluteValue},
};

// The operation of `action`; nullptr for kNone and the memory actions.
constexpr Operation OperationFor(KeyAction action) {
  for (const OperationRow& row : kOperationTable) {
    if (row.action == action) return row.operation;
  }
  return nullptr;
}

}  // namespace tallywick
