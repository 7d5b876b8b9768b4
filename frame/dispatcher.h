#pragma once
#include "frame/workbench.h"

namespace stk {

// F1 help, F2/F3 the property views, F4 the series rows, F5 the main menu,
// F10 the exit question.
void DispatchFunctionKey(Workbench& w, int key);

}  // namespace stk
