// A linked container classified at its concentration, typed in % or mol/l,
// on the limits of hydrochloric acid.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "inventory/concentration_rule.h"
#include "tests/inventory/hydrochloric_acid.h"

namespace stk::inventory {
namespace {

using testing::HydrochloricAcid;

TEST(ConcentrationRule, PercentAndMolarConcentrationsFollowTheLimits) {
  const std::vector<std::string> record = {"H290", "H314", "H335"};
  struct Case {
    const char* cas;
    const char* konzentration;
    std::vector<std::string> hazards;
    const char* rule;  // UTF-8, the start of the rule; "" none
  } cases[] = {
      {"7647-01-0", "1 mol/l", {"H290"}, "Bei 1 mol/l (3,6 %, aus mol/l geschätzt mit 1 g/ml): keine gilt, nicht Skin Corr. 1B"},
      {"7647-01-0", "3,5 mol/l", {"H290", "H335", "H315", "H319"}, "Bei 3,5 mol/l (12,8 %, aus mol/l geschätzt"},
      // Concentrated acid: the estimate errs high, so the strict class holds.
      {"7647-01-0", "12 mol/l", record, "Bei 12 mol/l (43,7 %, aus mol/l geschätzt mit 1 g/ml): Skin Corr. 1B H314 >=25"},
      {"7647-01-0", "99 mol/l", record, "Bei 99 mol/l (100,0 %,"},
      {"7647-01-0", "10 %", {"H290", "H335", "H315", "H319"}, "Bei 10 %: Skin Irrit. 2"},
      {"7647-01-0", "37 %", record, ""},  // the record's own class needs no word
      {"7647-01-0", "", record, ""},
      {"7647-01-0", "verdünnt", record, ""},
      // No molar mass: the limits are not applied, the pure substance's class stands.
      {"", "1 mol/l", record, "Bei 1 mol/l: keine Molmasse bekannt, die Konzentrationsgrenzen sind nicht angewandt"},
  };
  for (const auto& c : cases) {
    const auto at = ClassifyAtConcentration(HydrochloricAcid(c.cas), c.konzentration);
    EXPECT_EQ(at.hazards, c.hazards) << c.konzentration;
    const std::string rule = Cp437(c.rule);
    if (rule.empty()) EXPECT_EQ(at.rule, "") << c.konzentration;
    else EXPECT_EQ(at.rule.substr(0, rule.size()), rule) << c.konzentration << ": " << Utf8FromCp437(at.rule);
  }
  const auto oneMolar = ClassifyAtConcentration(HydrochloricAcid("7647-01-0"), "1 mol/l");
  EXPECT_EQ(oneMolar.pictograms, std::vector<std::string>{"GHS05"});  // H290 only
  EXPECT_NE(oneMolar.rule.find("(spezifische Konzentrationsgrenzen, CLP Anhang VI (harmonisiert))"), std::string::npos);
}

TEST(ConcentrationRule, ARecordWithoutLimitsSaysNothing) {
  safety::GhsRecord ethanol;
  ethanol.cas = "64-17-5";
  ethanol.hazards = {"H225", "H319"};
  ethanol.pictograms = {"GHS02", "GHS07"};
  for (const char* k : {"70 %", "2 mol/l"}) {
    const auto at = ClassifyAtConcentration(ethanol, k);
    EXPECT_EQ(at.hazards, ethanol.hazards) << k;
    EXPECT_EQ(at.rule, "") << k;
  }
}

}  // namespace
}  // namespace stk::inventory
