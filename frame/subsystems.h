#pragma once
// The entry points of the other subsystems as the frame calls them: the
// start-up builders in their order and the views of the main loop.
#include "frame/app.h"

namespace stk {

// Start-up steps (in LoadDataAndTexts order).
void LoadSubstanceLines(App& app);
void BuildSubstanceLabels(App& app);
void BuildConversionFactors(App& app);
void BuildSubstanceListLines(App& app);
void BuildCalculatorTexts(App& app);
void BuildFormulaTables(App& app);

// Views.
void ShowElementCard(App& app, int element);
void PropertyView(App& app, int index);
void RunMainMenu(App& app);

}  // namespace stk
