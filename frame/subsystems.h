#pragma once
// The entry points of the other subsystems as the frame calls them: the
// start-up builders in their order and the views of the main menu.
#include "calc/calculator.h"
#include "frame/app.h"
#include "units/unit_converter.h"

namespace stk {

// Start-up steps (in LoadDataAndTexts order).
void LoadSubstanceLines(App& app);
void BuildSubstanceLabels(App& app);
void BuildSubstanceListLines(App& app);

// Main-menu items.
void RunSafetyAdvice(App& app);

}  // namespace stk
