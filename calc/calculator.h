#pragma once
// The chemical calculator ("Chemisches Rechnen"): a sum formula, a value and a
// unit in; molar mass, amount of substance, number of particles and mass out.
#include <optional>
#include <string>

#include "app/formula_table.h"
#include "textui/screen_scope.h"
#include "textui/screen_types.h"

namespace stk {

struct App;

inline constexpr float kMolarVolume = 22.4f;      // litres per mole of an ideal gas
inline constexpr float kAvogadroNumber = 6.022E+23f;
inline constexpr float kMilliFactor = 0.001f;     // MG, MMOL, ML
inline constexpr float kKiloFactor = 1000.0f;     // KG

// The eight labels of the form, in the order they stand on it.
CalculatorTexts BuildCalculatorTexts();

// Start-up steps: the calculator texts, and the parser's element list and
// character set, into the program's state.
void BuildCalculatorTexts(App& app);
void BuildFormulaTables(App& app);

// What the user typed, kept between calculations of one run of the dialog.
struct CalculatorInput {
  std::string formula;
  std::string value;
  std::string unit;
};

// The three quantities of one calculation, each a single-precision value.
struct CalculatedQuantities {
  float amount = 0;     // n, mol
  float particles = 0;  // N
  float mass = 0;       // m, g
};

// Converts value v given in unit (upper case: G, MG, KG, MOL, MMOL, L, ML)
// for a substance of molar mass M; nothing for any other unit.
std::optional<CalculatedQuantities> ConvertQuantity(float molarMass, float value, const std::string& unit);

// The dialog, opened from the main menu; returns when the user leaves it.
// The caller restores its own screen.
void RunChemicalCalculator(App& app);

textui::ScreenScope DrawCalculatorForm(App& app);
void DrawCalculatorButtons(App& app);
// One calculation from the snapshot of the empty form.
void RunNewCalculation(App& app, CalculatorInput& input, const textui::ScreenRectCopy& snapshot);

}  // namespace stk
