#include "calculator/register_stack.h"

#include <utility>

namespace tallywick {

void PushX(CalcRegisters& r) {
  r.StackLevel(4) = r.StackLevel(3);
  r.StackLevel(3) = r.StackLevel(2);
  r.StackLevel(2) = r.StackLevel(1);
  r.StackLevel(1) = r.register_x;
}

// Level 4 keeps its value: after a drop it stands in levels 3 and 4.
void DropStack(CalcRegisters& r) {
  r.StackLevel(1) = r.StackLevel(2);
  r.StackLevel(2) = r.StackLevel(3);
  r.StackLevel(3) = r.StackLevel(4);
  r.lift_flag = true;
}

void ClearStack(CalcRegisters& r) { r.stack_level.fill(Double()); }

// Every value moves down one row on the screen; the old X goes to the top.
void RollStack(CalcRegisters& r) {
  const Double old_x = r.register_x;
  r.register_x = r.StackLevel(1);
  r.StackLevel(1) = r.StackLevel(2);
  r.StackLevel(2) = r.StackLevel(3);
  r.StackLevel(3) = r.StackLevel(4);
  r.StackLevel(4) = old_x;
}

void SwapXY(CalcRegisters& r) {
  std::swap(r.register_x, r.StackLevel(1));
  r.lift_flag = true;
}

}  // namespace tallywick
