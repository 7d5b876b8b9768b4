#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <tuple>

#include "app/app.h"
#include "calc/calculator.h"
#include "calc/formula_parser.h"
#include "core/cp437.h"
#include "core/program_error.h"
#include "tests/support/screen_rig.h"
#include "tests/support/screen_rows.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk {
namespace {

namespace key = textui::key;

// A program with the calculator's tables, on the headless screen.
struct Rig : test::ScreenRig<Rig> {
  CalculatorState calc = BuildCalculatorState();
  Rig() : ScreenRig("stk-calc-none") {
    ui.WriteStatusLine(25, " ^F1^-Hilfe", 0x30, 0x3F);
  }
  bool Run() {
    return RunScreen([&](App& a) { RunChemicalCalculator(a, calc); });
  }
  // One calculation typed from empty fields: F2, formula, value, unit.
  Rig& Calculate(const std::string& formula, const std::string& value, const std::string& unit) {
    return Key(key::wF(2)).Type(formula).Key(key::wEnter).Type(value).Key(key::wEnter).Type(unit).Key(key::wEnter);
  }
  // The text from (row, col) up to the next blank cell after its first character.
  std::string Result(int row, int col = 24) {
    std::string s = ui.ReadChars(row, col, 80 - col + 1);
    auto end = s.find(' ', 1);
    return s.substr(0, end);
  }
  std::string Text(int row, int col, int n) { return ui.ReadChars(row, col, n); }
};

TEST(ChemicalCalculator, ResultsTable) {
  struct Case {
    const char *formula, *value, *unit, *molar, *amount, *particles, *mass;
  } cases[] = {
      {"H2O", "18", "g", " 18.02", " .99889", " 6.01532E+23", " 18"},
      {"NaCl", "2", "mol", " 58.44", " 2", " 1.2044E+24", " 116.88"},
      {"O2", "500", "ml", " 32", " 2.23214E-2", " 1.3442E+22", " .714286"},
      {"CO2", "22,4", "l", " 44.01", " 1", " 6.022E+23", " 44.01"},
      {"H2O", "1", "kg", " 18.02", " 55.4939", " 3.34184E+25", " 1000"},
      {"C6H12O6", "250", "mmol", " 180.18", " .25", " 1.5055E+23", " 45.045"},
      // Upper- and mixed-case units are the same to the unit field.
      {"H2O", "18", "G", " 18.02", " .99889", " 6.01532E+23", " 18"},
      {"C6H12O6", "250", "Mmol", " 180.18", " .25", " 1.5055E+23", " 45.045"},
      // Points on either side of the digits.
      {"H2O", "1.", "mol", " 18.02", " 1", " 6.022E+23", " 18.02"},
      {"H2O", ".5", "mol", " 18.02", " .5", " 3.011E+23", " 9.01"},
      // Hydrates as books write them: the water counts five times.
      {"CuSO4*5H2O", "1", "mol", " 249.71", " 1", " 6.022E+23", " 249.71"},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Calculate(c.formula, c.value, c.unit);
    ASSERT_FALSE(rig.Run());
    SCOPED_TRACE(std::string(c.formula) + " " + c.value + " " + c.unit);
    EXPECT_EQ(rig.Result(13), c.molar);
    EXPECT_EQ(rig.Result(15), c.amount);
    EXPECT_EQ(rig.Result(17), c.particles);
    EXPECT_EQ(rig.Result(19), c.mass);
    // The three fields in their colour and width.
    for (auto [row, col, width] : {std::tuple{5, 13, 60}, {7, 25, 9}, {9, 25, 4}}) {
      EXPECT_EQ(rig.ui.CellAt(row, col).attr, 0x71) << row;
      EXPECT_EQ(rig.ui.CellAt(row, col + width - 1).attr, 0x71) << row;
      EXPECT_EQ(rig.ui.CellAt(row, col + width).attr, 0x07) << row;
    }
    EXPECT_FALSE(rig.ui.CursorVisible());
    // Results keep the window's colour; the form is still there.
    EXPECT_EQ(rig.ui.CellAt(15, 25).attr, 0x07);
    EXPECT_EQ(rig.Text(15, 5, 19), "Stoffmenge [mol]  :");
    EXPECT_EQ(rig.Text(9, 25, 4).substr(0, std::string(c.unit).size()),
              [&] { std::string u = c.unit; for (char& ch : u) ch = static_cast<char>(std::toupper(ch)); return u; }());
  }
}

TEST(ChemicalCalculator, FormAndButtons) {
  Rig rig;
  ASSERT_FALSE(rig.Run());
  auto& ui = rig.ui;
  EXPECT_EQ(ui.WindowCount(), 1);
  // A solid block frame, the eight labels and the three buttons.
  EXPECT_EQ(test::ScreenRows(ui, 3, 22, 1, 76), (std::vector<std::string>{
      "  █▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄ Chemisches Rechnen ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█",
      "  █                                                                        █",
      "  █ Formel:                                                                █",
      "  █                                                                        █",
      "  █ Eingabe Zahlenwert:                                                    █",
      "  █                                                                        █",
      "  █ Einheit [g|l|mol] :                                                    █",
      "  █                                                                        █",
      "  █ ---------------------------------------------------------------------- █",
      "  █                                                                        █",
      "  █ Molmasse [g/mol]  :                                             ┌F1─╖  █",
      "  █                                                Hilfe            │OK!║  █",
      "  █ Stoffmenge [mol]  :                                             ╘═══╝  █",
      "  █                                                                 ┌F2─╖  █",
      "  █ Teilchenzahl [-]  :                            Neue Berechnung? │OK!║  █",
      "  █                                                                 ╘═══╝  █",
      "  █ Masse [g]         :                                             ┌F3─╖  █",
      "  █                                                Erledigt?        │OK!║  █",
      "  █                                                                 ╘═══╝  █",
      "  █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█",
  }));
  EXPECT_EQ(ui.CellAt(3, 30).attr, 0x70);   // the title
  EXPECT_EQ(ui.CellAt(17, 52).attr, 0x03);  // the cyan button panel
  EXPECT_EQ(ui.MouseZoneCount(), 3);
  // The status line names the keys the button wait takes.
  const std::string status = Cp437(" Weiter mit F2 Neue Berechnung │ F1 Hilfe │ F3 oder Esc Erledigt │");
  EXPECT_EQ(rig.Text(25, 1, 80), status + std::string(80 - status.size(), ' '));
  EXPECT_EQ(ui.CellAt(25, 2).attr, 0x13);
  EXPECT_EQ(ui.CellAt(25, 13).attr, 0x1E);  // "F2"
  EXPECT_EQ(ui.CellAt(25, 80).attr, 0x13);
}

TEST(ChemicalCalculator, TheStatusLineSaysWhatTheFieldsWaitFor) {
  Rig rig;
  rig.Key(key::wF(2)).Type("H2O");
  ASSERT_FALSE(rig.Run());  // stopped in the formula field
  const std::string status = Cp437(" Eingabe beenden mit Return oder Escape │");
  EXPECT_EQ(rig.Text(25, 1, 80), status + std::string(80 - status.size(), ' '));
  EXPECT_EQ(rig.ui.CellAt(25, 22).attr, 0x1E);  // "Return"
}

// What a user types for the value and the unit after a formula the
// calculator refused is dropped: it stays in the dialog, and the keys do
// nothing. Typed ahead or after the message, Enter does not close it.
TEST(ChemicalCalculator, KeysAfterAnErrorStayInTheDialog) {
  for (bool typedAhead : {true, false}) {
    SCOPED_TRACE(typedAhead ? "typed ahead" : "typed after the message");
    Rig rig;
    rig.Key(key::wF(2)).Type("CuSO4.5H2O").Key(key::wEnter);
    if (!typedAhead) rig.backend.Wait(1.0);
    rig.Type("1").Key(key::wEnter).Type("mol").Key(key::wEnter);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.ui.WindowCount(), 1);
    EXPECT_EQ(rig.ui.MouseZoneCount(), 3);
    EXPECT_EQ(rig.Text(5, 13, 13), Cp437(" Fehleingabe!"));
    EXPECT_EQ(rig.Text(7, 25, 9), std::string(9, ' '));  // the value field was never opened
  }
}

TEST(ChemicalCalculator, ErrorMessagesAtTheirPlaces) {
  const std::string formulaError = Cp437(" Fehleingabe! - Index zu groß? - Nicht erlaubte(s) Zeichen? ");
  const std::string inputError = " ---- Eingabefehler! ---- ";
  struct Case {
    const char *formula, *value, *unit;
    int row, col;
    std::string message;
  } cases[] = {
      {"Xx", "", "", 5, 13, formulaError},      {"H2 O", "", "", 5, 13, formulaError},
      {"H0", "", "", 5, 13, formulaError},       {"H2O", "-5", "", 7, 25, inputError},
      {"H2O", "1E3", "", 7, 25, inputError},     {"H2O", "", "", 7, 25, inputError},
      // No exponent: a value beyond single precision cannot even be typed.
      {"H2O", "1E39", "", 7, 25, inputError},    {"H2O", "-1E39", "", 7, 25, inputError},
      {"H2O", "1E400", "", 7, 25, inputError},
      {"H2O", "18", "t", 9, 25, inputError},     {"H2O", "18", "", 9, 25, inputError},
      // A number with two points, or a point alone, is no number.
      {"H2O", "1.5.2", "", 7, 25, inputError},   {"H2O", ".", "", 7, 25, inputError},
      // Brackets that do not pair.
      {"H2O)", "", "", 5, 13, formulaError},     {"(H2O", "", "", 5, 13, formulaError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + "|" + c.value + "|" + c.unit);
    Rig rig;
    auto& b = rig;
    b.Key(key::wF(2)).Type(c.formula).Key(key::wEnter);
    if (c.row >= 7) b.Type(c.value).Key(key::wEnter);
    if (c.row >= 9) b.Type(c.unit).Key(key::wEnter);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.Text(c.row, c.col, static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(rig.ui.CellAt(c.row, c.col).attr, 0x57);
    // Back in the button wait with the three buttons.
    EXPECT_EQ(rig.ui.MouseZoneCount(), 3);
    if (c.row == 5) {
      EXPECT_EQ(rig.Result(13), " 0");
    } else {
      EXPECT_EQ(rig.Result(13), " 18.02");
    }
    EXPECT_EQ(rig.Text(15, 24, 10), std::string(10, ' '));  // no results
  }
}

TEST(ChemicalCalculator, FieldsComeBackWithThePreviousInput) {
  Rig rig;
  rig.Calculate("[Cu(NH3)4]SO4", "1,5", "g");
  rig.Key(key::wF(2));  // the next calculation, stopped in the formula field
  ASSERT_FALSE(rig.Run());
  // Square brackets come back round, the comma as a point, and the previous
  // results are gone.
  EXPECT_EQ(rig.Text(5, 13, 14), "(Cu(NH3)4)SO4 ");
  EXPECT_EQ(rig.ui.CellAt(5, 13).attr, 0x71);
  EXPECT_EQ(rig.Text(13, 24, 8), std::string(8, ' '));
}

TEST(ChemicalCalculator, KeptInputRecalculatesAndEscEndsOnlyTheField) {
  Rig rig;
  // Esc in each field ends that field and keeps what was typed.
  rig.Key(key::wF(2)).Type("[Cu(NH3)4]SO4").Key(key::wEsc).Type("1,5").Key(key::wEsc).Type("g").Key(
      key::wEsc);
  rig.Key(key::wF(2)).Keys({key::wEnter, key::wEnter, key::wEnter});
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Text(5, 13, 14), "(Cu(NH3)4)SO4 ");
  EXPECT_EQ(rig.Text(7, 25, 4), "1.5 ");
  EXPECT_EQ(rig.Text(9, 25, 4), "G   ");
  EXPECT_EQ(rig.Result(13), " 227.77");
  EXPECT_EQ(rig.Result(19), " 1.5");
}

TEST(ChemicalCalculator, KeysThatLeaveAndTheirLookAlikes) {
  // ";" "<" "=" have the codes of F1, F2, F3.
  struct Case { std::initializer_list<textui::KeyWord> keys; bool leaves; } cases[] = {
      {{key::wF(3)}, true},
      {{key::wEsc}, true},
      {{key::wEnter}, false},  // it ends fields; here it would end the dialog by mistake
      {{key::wChar('=')}, true},
      {{key::wF(1)}, false},
      {{key::wChar(';')}, false},
      {{key::wChar('x'), key::wSpace}, false},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.Keys(c.keys);
    const auto before = rig.ui.SaveRect(1, 1, 24, 80);
    EXPECT_EQ(rig.Run(), c.leaves);
    if (c.leaves) {
      EXPECT_EQ(rig.ui.WindowCount(), 0);
      EXPECT_EQ(rig.ui.SaveRect(1, 1, 24, 80), before);
      EXPECT_EQ(rig.ui.MouseZoneCount(), 0);
    } else {
      EXPECT_EQ(rig.ui.WindowCount(), 1);
      EXPECT_EQ(rig.ui.MouseZoneCount(), 3);
    }
  }
  // "<" starts a calculation like F2.
  Rig rig;
  rig.Key(key::wChar('<')).Type("H2O").Key(key::wEnter).Type("18").Key(key::wEnter).Type("g").Key(
      key::wEnter);
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Result(15), " .99889");
}

TEST(ChemicalCalculator, ClosingRestoresTheScreenAndReopeningStartsEmpty) {
  Rig rig;
  const auto before = rig.ui.SaveRect(1, 1, 24, 80);
  rig.Calculate("H2O", "18", "g").Key(key::wEsc);
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.ui.SaveRect(1, 1, 24, 80), before);
  rig.Key(key::wF(2));
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Text(5, 13, 60), std::string(60, ' '));
}

TEST(ChemicalCalculator, ButtonsAnswerTheMouse) {
  Rig rig;
  rig.backend.Click(17, 71).Wait(0.01);  // F2
  rig.Type("H2O").Key(key::wEnter).Type("18").Key(key::wEnter).Type("g").Key(key::wEnter);
  rig.backend.Click(20, 70);  // F3
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.ui.WindowCount(), 0);
}

TEST(ChemicalCalculator, AnOverflowIsReportedAndTheDialogGoesOn) {
  Rig rig;
  // A made-up element heavy enough that a mass no longer fits single precision.
  rig.calc.formula.elements[1].mass = 3E+38f;
  rig.Calculate("H", "999", "mol");
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Text(1, 1, 9), Cp437("Überlauf!"));
  EXPECT_EQ(rig.Text(2, 1, 32), Cp437("Eingegebener Wert zu groß/klein!"));
  EXPECT_EQ(rig.Text(3, 1, 25), "Weiter mit einer Taste...");
  Rig after;
  after.calc.formula.elements[1].mass = 3E+38f;
  after.Calculate("H", "999", "mol").Key(key::wSpace);
  ASSERT_FALSE(after.Run());
  // Back in the button wait of the same dialog.
  EXPECT_EQ(after.ui.WindowCount(), 1);
  EXPECT_EQ(after.ui.MouseZoneCount(), 3);
  EXPECT_EQ(after.Text(17, 52, 16), "Neue Berechnung?");
}

// Every quantity is checked before it becomes a float: one beyond single
// precision is the overflow error, never inf; one below it rounds to 0.
TEST(ChemicalCalculator, AQuantityBeyondSinglePrecisionIsTheOverflowError) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr bool kOverflow = true;
  struct Case {
    float molarMass, value;
    const char* unit;
    bool overflow;
    float amount, particles, mass;
  } cases[] = {
      {1E+30f, 1E+38f, "G", !kOverflow, 1E+8f, 6.022E+31f, 1E+38f},
      {1E+30f, 1E+38f, "KG", kOverflow, 0, 0, 0},   // the mass
      {1E+30f, -1E+38f, "KG", kOverflow, 0, 0, 0},  // as large below zero
      {3E+38f, 999, "MOL", kOverflow, 0, 0, 0},     // the mass, from the molar mass
      {1, kMax, "MOL", kOverflow, 0, 0, 0},         // the particles
      {1, kMax, "L", kOverflow, 0, 0, 0},           // the particles, from a volume
      {18, 1E-30f, "MOL", !kOverflow, 1E-30f, 6.022E-7f, 1.8E-29f},
      // A denormal value in milligrams is below even a float's denormals.
      {18, std::numeric_limits<float>::denorm_min(), "MG", !kOverflow, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.molarMass) + " " + std::to_string(c.value) + " " + c.unit);
    try {
      auto q = ConvertQuantity(c.molarMass, c.value, c.unit);
      ASSERT_TRUE(q.has_value());
      EXPECT_FALSE(c.overflow) << "no overflow reported";
      if (c.overflow) continue;
      EXPECT_FLOAT_EQ(q->amount, c.amount);
      EXPECT_FLOAT_EQ(q->particles, c.particles);
      EXPECT_FLOAT_EQ(q->mass, c.mass);
    } catch (const ProgramError& e) {
      EXPECT_TRUE(c.overflow) << "overflow reported";
      EXPECT_EQ(e.number(), err::Overflow);
    }
  }
}

bool ScreenShows(textui::Ui& ui, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (ui.ReadChars(r, 1, 80).find(text) != std::string::npos) return true;
  return false;
}

TEST(ChemicalCalculator, F1ShowsTheHelpTopicMolmasse) {
  const std::string dir = STK_TEST_PROGRAM_DIR;
  if (!std::filesystem::exists(dir + "PSE_HELP.BCT")) GTEST_SKIP() << "no PSE_HELP.BCT";
  Rig rig;
  rig.host.currentDirectory = dir;
  rig.Key(key::wF(1));
  ASSERT_FALSE(rig.Run());
  EXPECT_TRUE(ScreenShows(rig.ui, "Chemisches Rechnen: Summenformeln"));
  // Esc leaves the viewer: the dialog is back, still waiting for a button.
  Rig back;
  back.host.currentDirectory = dir;
  back.Keys({key::wF(1), key::wEsc});
  ASSERT_FALSE(back.Run());
  EXPECT_FALSE(ScreenShows(back.ui, "Summenformeln"));
  EXPECT_EQ(back.ui.ReadChars(17, 52, 16), "Neue Berechnung?");
  EXPECT_EQ(back.ui.MouseZoneCount(), 3);
  EXPECT_EQ(back.ui.WindowCount(), 1);
}

}  // namespace
}  // namespace stk
