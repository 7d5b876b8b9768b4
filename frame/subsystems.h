#pragma once
// The entry points of the other subsystems as the frame calls them: the
// start-up builders in their order and the views of the main menu.
#include "frame/app.h"

namespace stk {

// Start-up steps (in LoadDataAndTexts order).
void LoadSubstanceLines(App& app);
void BuildSubstanceLabels(App& app);
void BuildConversionFactors(App& app);
void BuildSubstanceListLines(App& app);
void BuildCalculatorTexts(App& app);
void BuildFormulaTables(App& app);

// Main-menu items.
void RunSafetyAdvice(App& app);
void RunChemicalCalculator(App& app);
void RunUnitConverter(App& app);

}  // namespace stk
