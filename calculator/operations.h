// Every operation of the calculator keys, as functions over the registers,
// and the table that picks one by its KeyAction.  They draw nothing.  An
// operation that cannot give a result raises before it has written any
// register, so X, the stack and the lift flag keep what they held.
#pragma once

#include <array>

#include "calculator/calculator_state.h"

namespace tallywick {

// The operations; the comment gives the KeyAction of each.
void EnterX(CalcRegisters& r);         // 1: push X
void Add(CalcRegisters& r);            // 2: level 1 + X
void Subtract(CalcRegisters& r);       // 3: level 1 - X
void Divide(CalcRegisters& r);         // 4: level 1 / X
void Multiply(CalcRegisters& r);       // 5: level 1 * X
void ClearX(CalcRegisters& r);         // 6: X takes level 1
void ClearStackOp(CalcRegisters& r);   // 7: levels 1 to 4 become 0
void Square(CalcRegisters& r);         // 11: X * X
void ChangeSign(CalcRegisters& r);     // 12: -X
void LogicalAnd(CalcRegisters& r);     // 13: level 1 AND X, 16 bits
void LogicalOr(CalcRegisters& r);      // 14: level 1 OR X
void LogicalXor(CalcRegisters& r);     // 15: level 1 XOR X
void LogicalNot(CalcRegisters& r);     // 16: NOT X
void Roll(CalcRegisters& r);           // 17: roll the stack through X
void PowerOp(CalcRegisters& r);        // 18: level 1 raised to X
void Reciprocal(CalcRegisters& r);     // 19: 1 / X
void LogicalImp(CalcRegisters& r);     // 20: (NOT level 1) OR X
void LogicalEqu(CalcRegisters& r);     // 21: NOT (level 1 XOR X)
void Root(CalcRegisters& r);           // 22: level 1 raised to 1 / X
void Swap(CalcRegisters& r);           // 23: X and level 1 exchange
void SquareRootOp(CalcRegisters& r);   // 24: square root of X
void AbsoluteValue(CalcRegisters& r);  // 25: X without its sign

using Operation = void (*)(CalcRegisters&);

// OperationTable: the operation of each KeyAction.  Codes 8, 9 and 10 (Clear
// Memory, Store, Recall) belong to the memory command and 0 to no key.
inline constexpr std::array<Operation, 26> kOperationTable = {
    nullptr,       // 0
    EnterX,        Add,        Subtract,   Divide,       Multiply,       // 1-5
    ClearX,        ClearStackOp, nullptr,  nullptr,      nullptr,        // 6-10
    Square,        ChangeSign, LogicalAnd, LogicalOr,    LogicalXor,     // 11-15
    LogicalNot,    Roll,       PowerOp,    Reciprocal,   LogicalImp,     // 16-20
    LogicalEqu,    Root,       Swap,       SquareRootOp, AbsoluteValue,  // 21-25
};

}  // namespace tallywick
