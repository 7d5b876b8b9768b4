// Molar concentrations as mass fractions, and a molar mass for every shipped
// record whose classification follows specific concentration limits.
#include <gtest/gtest.h>

#include "safety/concentration_limits.h"
#include "safety/ghs_tables.h"
#include "safety/molar_masses.h"

namespace stk::safety {
namespace {

TEST(MolarMasses, AMolarConcentrationBecomesAMassFractionAtOneGramPerMillilitre) {
  struct Case {
    double molPerLitre, gPerMol, percent;
  } cases[] = {
      {1, 36.458, 3.6458},   // hydrochloric acid 1 mol/l: not Skin Corr. 1B
      {12, 36.458, 43.7496},  // concentrated: estimated high, never low
      {0, 98.072, 0},
      {20, 98.072, 100},  // beyond what a solution can hold: at most 100 %
  };
  for (const auto& c : cases) EXPECT_NEAR(PercentFromMolar(c.molPerLitre, c.gPerMol), c.percent, 1e-9) << c.molPerLitre;
}

TEST(MolarMasses, EveryShippedRecordWithConcentrationLimitsHasOne) {
  const GhsTables tables = LoadGhsTables(STK_TEST_PROGRAM_DIR, 239);
  int withLimits = 0;
  for (int n = 1; n <= 239; ++n) {
    const GhsRecord* r = tables.Record(n);
    if (!r || r->limits.empty()) continue;
    ++withLimits;
    EXPECT_TRUE(MolarMassOf(r->cas).has_value()) << "record " << n << " " << r->cas;
  }
  EXPECT_GT(withLimits, 10);
  EXPECT_NEAR(*MolarMassOf("7647-01-0"), 36.458, 1e-9);  // HCl
  EXPECT_NEAR(*MolarMassOf("7664-93-9"), 98.072, 1e-9);  // H2SO4
  EXPECT_FALSE(MolarMassOf("").has_value());
  EXPECT_FALSE(MolarMassOf("7647-01").has_value());
}

}  // namespace
}  // namespace stk::safety
