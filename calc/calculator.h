#pragma once
// The chemical calculator ("Chemisches Rechnen"): a sum formula, a value and a
// unit in; molar mass, amount of substance, number of particles and mass out.
#include <optional>
#include <string>
#include <vector>

#include "calc/formula_table.h"
#include "textui/screen_scope.h"
#include "textui/screen_types.h"

namespace stk {

struct App;

inline constexpr float kMolarVolume = 22.4f;      // litres per mole of an ideal gas
inline constexpr float kAvogadroNumber = 6.022E+23f;
inline constexpr float kMilliFactor = 0.001f;     // MG, MMOL, ML
inline constexpr float kKiloFactor = 1000.0f;     // KG

struct CalculatorTexts {
  std::vector<std::string> labels;  // CalculatorLabels, 1-based [1..8]
};

// What the calculator builds at start-up and keeps for the run.
struct CalculatorState {
  FormulaTables formula;
  CalculatorTexts texts;
};

// The eight labels of the form, in the order they stand on it.
CalculatorTexts BuildCalculatorTexts();
// The start-up step: the texts, and the parser's element list and
// character set.
CalculatorState BuildCalculatorState();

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
// for a substance of molar mass M; nothing for any other unit. A quantity
// beyond single precision throws the overflow error (err::Overflow).
std::optional<CalculatedQuantities> ConvertQuantity(float molarMass, float value, const std::string& unit);

// The dialog, opened from the main menu; returns when the user leaves it.
// The caller restores its own screen.
void RunChemicalCalculator(App& app, const CalculatorState& calc);

textui::ScreenScope DrawCalculatorForm(App& app, const CalculatorState& calc);
void DrawCalculatorButtons(App& app);
// One calculation from the snapshot of the empty form.
void RunNewCalculation(App& app, const CalculatorState& calc, CalculatorInput& input, const textui::ScreenRectCopy& snapshot);

}  // namespace stk
