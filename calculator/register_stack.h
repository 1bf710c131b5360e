// The stack primitives: the moves of the four-level stack that the operations,
// the stack lift of a new entry and Recall are built from.
#pragma once

#include "calculator/calculator_state.h"

namespace tallywick {

void PushX(CalcRegisters& r);       // 4<-3, 3<-2, 2<-1, 1<-X; X and the lift flag kept
void DropStack(CalcRegisters& r);   // 1<-2, 2<-3, 3<-4, level 4 kept; lift flag set
void ClearStack(CalcRegisters& r);  // levels 1 to 4 become 0
void RollStack(CalcRegisters& r);   // X<-1, 1<-2, 2<-3, 3<-4, 4<-old X
void SwapXY(CalcRegisters& r);      // X and level 1 exchange; lift flag set

}  // namespace tallywick
