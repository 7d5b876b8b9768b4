#pragma once
// The short-information card of an element and the two colour views.
#include "app/app.h"

namespace stk {

void ShowElementCard(App& app, int element);
void PropertyView(App& app, int index);
void OpenPropertyMenu(App& app, int index);
void ClosePropertyMenu(App& app);

}  // namespace stk
