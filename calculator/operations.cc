#include "calculator/operations.h"

#include <cstdint>

#include "calculator/raise_sites.h"
#include "calculator/register_stack.h"
#include "errors/raised_error.h"

namespace tallywick {
namespace {

// A two-operand result computed from level 1 and X: it goes into X and the
// stack drops.  The result is computed by the caller before anything changes.
void TakeTwoOperandResult(CalcRegisters& r, Double result) {
  r.register_x = result;
  DropStack(r);
}

// A one-operand result replaces X; the stack stays.
void TakeOneOperandResult(CalcRegisters& r, Double result) {
  r.register_x = result;
  r.lift_flag = true;
}

// The logical operations see level 1 (a) and X (b) as 16-bit two's
// complement patterns; both are converted before either result is taken, so
// an operand out of range raises with nothing changed.
template <typename Combine>
void TakeLogicalResult(CalcRegisters& r, Combine combine) {
  const std::int16_t a = ToInt16(r.StackLevel(1));
  const std::int16_t b = ToInt16(r.register_x);
  TakeTwoOperandResult(r, ToDouble(static_cast<std::int16_t>(combine(a, b))));
}

void RaiseIfXIsZero(const CalcRegisters& r, int site) {
  if (r.register_x.IsZero()) Raise(kDivisionByZero, site);
}

}  // namespace

void EnterX(CalcRegisters& r) { PushX(r); }
void Add(CalcRegisters& r) { TakeTwoOperandResult(r, r.StackLevel(1) + r.register_x); }
void Subtract(CalcRegisters& r) { TakeTwoOperandResult(r, r.StackLevel(1) - r.register_x); }
void Multiply(CalcRegisters& r) { TakeTwoOperandResult(r, r.StackLevel(1) * r.register_x); }

// Divide and Reciprocal test X for zero themselves, before dividing.
void Divide(CalcRegisters& r) {
  RaiseIfXIsZero(r, kSiteDivideByZeroX);
  TakeTwoOperandResult(r, r.StackLevel(1) / r.register_x);
}

void Reciprocal(CalcRegisters& r) {
  RaiseIfXIsZero(r, kSiteDivideByZeroX);
  TakeOneOperandResult(r, Double::FromInteger(1) / r.register_x);
}

// Clear discards X: X takes level 1 and the stack drops.
void ClearX(CalcRegisters& r) { TakeTwoOperandResult(r, r.StackLevel(1)); }
void ClearStackOp(CalcRegisters& r) { ClearStack(r); }

void Square(CalcRegisters& r) { TakeOneOperandResult(r, r.register_x * r.register_x); }
void ChangeSign(CalcRegisters& r) { TakeOneOperandResult(r, -r.register_x); }
void AbsoluteValue(CalcRegisters& r) { TakeOneOperandResult(r, Abs(r.register_x)); }
void SquareRootOp(CalcRegisters& r) { TakeOneOperandResult(r, SquareRoot(r.register_x)); }

void LogicalAnd(CalcRegisters& r) {
  TakeLogicalResult(r, [](int a, int b) { return a & b; });
}
void LogicalOr(CalcRegisters& r) {
  TakeLogicalResult(r, [](int a, int b) { return a | b; });
}
void LogicalXor(CalcRegisters& r) {
  TakeLogicalResult(r, [](int a, int b) { return a ^ b; });
}
void LogicalImp(CalcRegisters& r) {
  TakeLogicalResult(r, [](int a, int b) { return ~a | b; });
}
void LogicalEqu(CalcRegisters& r) {
  TakeLogicalResult(r, [](int a, int b) { return ~(a ^ b); });
}

// NOT n is -n - 1.
void LogicalNot(CalcRegisters& r) {
  const std::int16_t b = ToInt16(r.register_x);
  TakeOneOperandResult(r, ToDouble(static_cast<std::int16_t>(~b)));
}

void Roll(CalcRegisters& r) { RollStack(r); }
void Swap(CalcRegisters& r) { SwapXY(r); }

void PowerOp(CalcRegisters& r) { TakeTwoOperandResult(r, Power(r.StackLevel(1), r.register_x)); }

// The X-th root of level 1 is level 1 raised to 1 / X: 27 with X = 3 gives 3;
// a negative level 1 needs a whole 1 / X.
void Root(CalcRegisters& r) {
  RaiseIfXIsZero(r, kSiteRootZero);
  TakeTwoOperandResult(r, Power(r.StackLevel(1), Double::FromInteger(1) / r.register_x));
}

}  // namespace tallywick
