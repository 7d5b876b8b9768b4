#include <gtest/gtest.h>

#include "tests/support/program_harness.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

namespace key = textui::key;

// Keystrokes as a person types them, each let through before the next.
void Type(ProgramRun& run, std::initializer_list<textui::KeyWord> keys) {
  for (auto k : keys) run.input().Key(k).Wait(0.05);
}
void Type(ProgramRun& run, const std::string& text) {
  for (char c : text) Type(run, {key::wChar(static_cast<unsigned char>(c))});
}

void OneCalculation(ProgramRun& run) {
  Type(run, {key::wF(5), key::wChar('C'), key::wF(2)});
  Type(run, "H2O");
  Type(run, {key::wEnter});
  Type(run, "18");
  Type(run, {key::wEnter});
  Type(run, "g");
  Type(run, {key::wEnter});
}

TEST(CalculatorInTheProgram, OpensFromTheMainMenu) {
  ProgramRun run;
  OneCalculation(run);
  ASSERT_TRUE(run.Run().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(3).find(" Chemisches Rechnen "), std::string::npos);
  EXPECT_EQ(run.Text(13, 24, 7), " 18.02 ");
  EXPECT_EQ(run.Text(15, 24, 8), " .99889 ");
  EXPECT_EQ(run.Text(17, 24, 13), " 6.01532E+23 ");
  EXPECT_EQ(run.Text(19, 24, 4), " 18 ");
}

// The symbols the table shows since 2016 and the former names of 104 and 105.
TEST(CalculatorInTheProgram, KnowsEverySymbolOfTheTable) {
  const struct { const char* formula; const char* molarMass; } cases[] = {
      {"CnCl2", " 355.9 "}, {"Og", " 294 "}, {"Rf", " 267 "}, {"Ku", " 267 "}, {"HaCl5", " 445.25 "},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    Type(run, {key::wF(5), key::wChar('C'), key::wF(2)});
    Type(run, c.formula);
    Type(run, {key::wEnter});
    ASSERT_TRUE(run.Run().scriptUsedUp);
    EXPECT_EQ(run.Text(13, 24, static_cast<int>(std::string(c.molarMass).size())), c.molarMass) << c.formula;
  }
}

// A pupil types a formula the calculator refuses and goes on typing the
// value and the unit: "1", Return, "mol". Those keys once closed the dialog
// and reached the main menu, whose "o" handed over to the setup program.
// Now they stay in the calculator, typed ahead or after the message alike.
TEST(CalculatorInTheProgram, KeysAfterARefusedFormulaNeverReachTheMainMenu) {
  for (const char* formula : {"H2O)", "(H2O", "CuSO4.5H2O"}) {
    for (bool typedAhead : {true, false}) {
      SCOPED_TRACE(std::string(formula) + (typedAhead ? ", typed ahead" : ", typed after the message"));
      ProgramRun run;
      run.programDir().Write("STKT_SET.OVL", "#!/bin/sh\n");
      Type(run, {key::wF(5), key::wChar('C'), key::wF(2)});
      Type(run, formula);
      if (typedAhead) {
        run.input().Key(key::wEnter).Type("1").Key(key::wEnter).Type("mol").Key(key::wEnter);
      } else {
        Type(run, {key::wEnter});
        Type(run, "1");
        Type(run, {key::wEnter});
        Type(run, "mol");
        Type(run, {key::wEnter});
      }
      auto out = run.Run();
      ASSERT_FALSE(out.ended) << "handed over to " << out.exit.handOverPath;
      ASSERT_TRUE(out.scriptUsedUp);
      EXPECT_NE(run.RowUtf8(3).find(" Chemisches Rechnen "), std::string::npos);
      EXPECT_EQ(run.Text(5, 13, 13), " Fehleingabe!");
      EXPECT_EQ(run.Text(13, 24, 3), " 0 ");
      EXPECT_NE(run.RowUtf8(25).find("Weiter mit F2 Neue Berechnung"), std::string::npos);
    }
  }
}

// Hydrates as books write them, with the masses the cards show rounded.
TEST(CalculatorInTheProgram, HydrateNotations) {
  const std::string dot(1, static_cast<char>(0xFA)), bullet(1, static_cast<char>(0xF9));
  for (const std::string& formula :
       {std::string("CuSO4*5H2O"), "CuSO4" + dot + "5H2O", "CuSO4" + bullet + "5H2O", std::string("CuSO4 5H2O"),
        std::string("CuSO4-5H2O")}) {
    SCOPED_TRACE(formula);
    ProgramRun run;
    Type(run, {key::wF(5), key::wChar('C'), key::wF(2)});
    Type(run, formula);
    Type(run, {key::wEnter});
    ASSERT_TRUE(run.Run().scriptUsedUp);
    EXPECT_EQ(run.Text(13, 24, 8), " 249.71 ");
  }
}

TEST(CalculatorInTheProgram, LeavingShowsTheMainMenuAgain) {
  ProgramRun menu;
  menu.input().Key(key::wF(5));
  menu.Run();
  ProgramRun run;
  OneCalculation(run);
  Type(run, {key::wF(3)});
  ASSERT_TRUE(run.Run().scriptUsedUp);
  EXPECT_EQ(run.ScreenUtf8(), menu.ScreenUtf8());
  EXPECT_EQ(run.ui().WindowCount(), menu.ui().WindowCount());
}

}  // namespace
}  // namespace stk::test
