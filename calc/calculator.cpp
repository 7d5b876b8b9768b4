#include "calc/calculator.h"

#include <cmath>
#include <limits>

#include "app/app.h"
#include "app/error_report.h"
#include "calc/formula_parser.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/line_editor.h"

namespace stk {
namespace {

constexpr std::uint8_t kFieldColour = 0x71;  // blue on light grey
constexpr std::uint8_t kErrorColour = 0x57;  // light grey on magenta

constexpr int kFormulaRow = 5, kFormulaCol = 13, kFormulaWidth = 60;
constexpr int kValueRow = 7, kValueCol = 25, kValueWidth = 9;
constexpr int kUnitRow = 9, kUnitCol = 25, kUnitWidth = 4;
constexpr int kResultCol = 24;
constexpr int kAmountRow = 15, kParticlesRow = 17, kMassRow = 19;

// Digits with at most one point and at least one digit: "1.5.2" or a lone
// "." would otherwise be read as some other number without a word.
bool IsPlainDecimal(const std::string& s) {
  int points = 0, digits = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

// After an error the calculation gives up the keyboard: what was typed ahead
// for the fields that no longer follow must not reach the button wait.
void ShowError(textui::Ui& ui, int row, int col, const std::string& message) {
  ui.WriteAt(row, col, message, kErrorColour);
  ui.DropTypeAhead();
}

void ShowInputError(textui::Ui& ui, int row, int col) { ShowError(ui, row, col, " ---- Eingabefehler! ---- "); }

void StatusLine(textui::Ui& ui, const char* utf8) { ui.WriteStatusLine(25, Cp437(utf8), 0x13, 0x1E); }

// A double beyond single precision has no float (converting it is undefined):
// it is the overflow report's case. Below the range it rounds towards 0.
float ToSingle(double d) {
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw ProgramError(err::Overflow);
  return static_cast<float>(d);
}

}  // namespace

CalculatorTexts BuildCalculatorTexts() {
  CalculatorTexts t;
  t.labels = {"",
              "Formel:",
              "Eingabe Zahlenwert:",
              "Einheit [g|l|mol] :",
              std::string(70, '-'),
              "Molmasse [g/mol]  :",
              "Stoffmenge [mol]  :",
              "Teilchenzahl [-]  :",
              "Masse [g]         :"};
  return t;
}

CalculatorState BuildCalculatorState() { return {BuildFormulaTables(), BuildCalculatorTexts()}; }

std::optional<CalculatedQuantities> ConvertQuantity(float molarMass, float value, const std::string& unit) {
  enum class Given { Mass, Amount, Volume };
  Given given;
  float factor;
  if (unit == "G") given = Given::Mass, factor = 1;
  else if (unit == "MG") given = Given::Mass, factor = kMilliFactor;
  else if (unit == "KG") given = Given::Mass, factor = kKiloFactor;
  else if (unit == "MOL") given = Given::Amount, factor = 1;
  else if (unit == "MMOL") given = Given::Amount, factor = kMilliFactor;
  else if (unit == "L") given = Given::Volume, factor = 1;
  else if (unit == "ML") given = Given::Volume, factor = kMilliFactor;
  else return std::nullopt;

  // Each quantity is kept in single precision; the expressions that make it
  // are formed in double.
  const double M = molarMass, v = value, f = factor;
  CalculatedQuantities q;
  switch (given) {
    case Given::Mass:
      q.mass = ToSingle(f * v);
      q.amount = ToSingle(q.mass / M);
      q.particles = ToSingle(kAvogadroNumber * (q.mass / M));
      break;
    case Given::Amount:
      q.amount = ToSingle(f * v);
      q.mass = ToSingle(q.amount * M);
      q.particles = ToSingle(q.amount * static_cast<double>(kAvogadroNumber));
      break;
    case Given::Volume:
      q.amount = ToSingle((f * v) / kMolarVolume);
      q.mass = ToSingle(q.amount * M);
      q.particles = ToSingle(q.amount * static_cast<double>(kAvogadroNumber));
      break;
  }
  return q;
}

textui::ScreenScope DrawCalculatorForm(App& app, const CalculatorState& calc) {
  auto& ui = app.ui;
  textui::ScreenScope window(ui, {3, 3, 20, 74, 0x07, 5, 2});
  ui.WindowTitle(2, " Chemisches Rechnen ", 0x70);
  for (int i = 1; i <= 8 && i < static_cast<int>(calc.texts.labels.size()); ++i)
    ui.WindowPrint(2 * i, 2, calc.texts.labels[i]);
  ui.ColourRect(13, 51, 9, 20, 0x03);  // the button panel
  return window;
}

void DrawCalculatorButtons(App& app) {
  auto& ui = app.ui;
  ui.WindowPrint(11, 49, "Hilfe");
  ui.DrawButton(13, 69, "F1", "OK!", 0, textui::key::F1);
  ui.WriteCharsAt(17, 52, "Neue Berechnung?");
  ui.DrawButton(16, 69, "F2", "OK!", 0, textui::key::F2);
  ui.WriteCharsAt(20, 52, "Erledigt?");
  ui.DrawButton(19, 69, "F3", "OK!", 0, textui::key::F3);
  // Only the buttons' keys act here; the line says which.
  StatusLine(ui, " Weiter mit ^F2^ Neue Berechnung │ ^F1^ Hilfe │ ^F3^ oder ^Esc^ Erledigt │");
}

void RunNewCalculation(App& app, const CalculatorState& calc, CalculatorInput& input, const textui::ScreenRectCopy& snapshot) {
  auto& ui = app.ui;
  ui.RestoreRect(1, 1, snapshot);
  StatusLine(ui, " Eingabe beenden mit ^Return^ oder ^Escape^ │");

  input.formula = TrimRight(textui::EditLine(ui, kFormulaRow, kFormulaCol, std::string(kFormulaWidth, 'l'),
                                             input.formula, kFieldColour));
  const float M = ComputeMolarMass(calc.formula, input.formula);
  ui.WindowPrint(10, 21, FormatNumber(M, 6));
  if (!(M > 0)) {
    ShowError(ui, kFormulaRow, kFormulaCol, Cp437(" Fehleingabe! - Index zu groß? - Nicht erlaubte(s) Zeichen? "));
    return;
  }

  input.value = TrimRight(
      textui::EditLine(ui, kValueRow, kValueCol, std::string(kValueWidth, 'l'), input.value, kFieldColour));
  for (char& c : input.value)
    if (c == ',') c = '.';
  if (!IsPlainDecimal(input.value)) {
    ShowInputError(ui, kValueRow, kValueCol);
    return;
  }

  input.unit = TrimRight(
      textui::EditLine(ui, kUnitRow, kUnitCol, std::string(kUnitWidth, 'L'), input.unit, kFieldColour));
  const float v = ToSingle(ParseNumber(input.value));
  auto q = ConvertQuantity(M, v, input.unit);
  if (!q) {
    ShowInputError(ui, kUnitRow, kUnitCol);
    return;
  }
  ui.WriteCharsAt(kAmountRow, kResultCol, FormatNumber(q->amount, 6));
  ui.WriteCharsAt(kParticlesRow, kResultCol, FormatNumber(q->particles, 6));
  ui.WriteCharsAt(kMassRow, kResultCol, FormatNumber(q->mass, 6));
}

void RunChemicalCalculator(App& app, const CalculatorState& calc) {
  auto& ui = app.ui;
  const textui::ScreenScope window = DrawCalculatorForm(app, calc);
  // The empty form without buttons; every calculation starts from it.
  const textui::ScreenRectCopy snapshot = ui.SaveRect(1, 1, 25, 80);
  CalculatorInput input;
  for (;;) {
    textui::ScreenScope buttons(ui);
    DrawCalculatorButtons(app);
    WaitForKey(ui, buttons.added());
    buttons.Close();
    switch (ui.LastKey()) {
      case textui::key::F1:
        ShowHelp(app, "PSE_HELP.BCT", "Molmasse");
        break;
      case textui::key::F2:
        // An overflow is reported and ends only this calculation.
        RunRecoverable(app, [&] { RunNewCalculation(app, calc, input, snapshot); });
        break;
      // Not Enter: it is what ends a field, and one pressed for a field that an
      // error has closed would end the dialog and pass the keys after it on.
      case textui::key::F3:
      case textui::key::Esc:
        return;
      default:
        break;
    }
  }
}

}  // namespace stk
