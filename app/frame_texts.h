#pragma once
// The frame's built-in text tables.
#include "app/app.h"

namespace stk {

void SetStatusTexts(App& app);
void SetFileNameList(App& app);
void SetMenuTexts(App& app);

}  // namespace stk
