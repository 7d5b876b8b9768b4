#pragma once
// Reading GLOB_VAR.PSE and handing the menu and help looks to the toolkit.
#include "app/app.h"

namespace stk {

// The settings of a first line: blank-filled or cut to 23 characters.
Settings SettingsFromLine(const std::string& line);
void LoadSettings(App& app);
void ApplyToolkitSettings(App& app);

}  // namespace stk
