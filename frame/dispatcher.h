#pragma once
#include "app/app.h"

namespace stk {

// F1 help, F2/F3 the property views, F4 the series rows, F5 the main menu,
// F10 the exit question.
void DispatchFunctionKey(App& app, int key);

}  // namespace stk
