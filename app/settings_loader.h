#pragma once
// Reading GLOB_VAR.PSE and handing the menu and help looks to the toolkit.
#include "app/app.h"
#include "app/settings_format.h"

namespace stk {

void LoadSettings(App& app);
void ApplyToolkitSettings(App& app);

}  // namespace stk
