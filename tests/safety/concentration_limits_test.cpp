// The classification of a solution by its record's specific concentration
// limits, on the limits of hydrochloric acid.
#include <gtest/gtest.h>

#include "safety/concentration_limits.h"

namespace stk::safety {
namespace {

GhsRecord HydrochloricAcid() {
  GhsRecord r;
  r.number = 203;
  r.hazards = {"H290", "H314", "H335"};
  r.pictograms = {"GHS05", "GHS07"};
  for (const char* l : {"Skin Corr. 1B H314 >=25", "Skin Irrit. 2 H315 >=10 <25", "Eye Irrit. 2 H319 >=10 <25",
                        "STOT SE 3 H335 >=10"})
    r.limits.push_back(ParseLimit(l));
  r.source = "CLP Anhang VI (harmonisiert)";
  return r;
}

TEST(ConcentrationLimits, HydrochloricAcidFollowsItsConcentration) {
  struct Case {
    double percent;
    std::vector<std::string> hazards, pictograms;
    bool changed;
  } cases[] = {
      {37, {"H290", "H314", "H335"}, {"GHS05", "GHS07"}, false},
      {25, {"H290", "H314", "H335"}, {"GHS05", "GHS07"}, false},  // the lower bound belongs to the range
      {24.9, {"H290", "H335", "H315", "H319"}, {"GHS05", "GHS07"}, true},
      {10, {"H290", "H335", "H315", "H319"}, {"GHS05", "GHS07"}, true},  // not Skin Corr. 1B
      {5, {"H290"}, {"GHS05"}, true},
  };
  for (const auto& c : cases) {
    const auto at = ClassifyAt(HydrochloricAcid(), c.percent);
    EXPECT_EQ(at.hazards, c.hazards) << c.percent;
    EXPECT_EQ(at.pictograms, c.pictograms) << c.percent;
    EXPECT_EQ(at.changed, c.changed) << c.percent;
  }
  const auto ten = ClassifyAt(HydrochloricAcid(), 10);
  EXPECT_EQ(ten.notApplied, std::vector<std::string>{"Skin Corr. 1B H314 >=25"});
  EXPECT_EQ(ten.applied.size(), 3u);
}

TEST(ConcentrationLimits, ARecordWithoutLimitsKeepsItsClassification) {
  GhsRecord r;
  r.hazards = {"H225", "H319", "H336"};
  r.pictograms = {"GHS02", "GHS07"};
  const auto at = ClassifyAt(r, 1);
  EXPECT_FALSE(at.changed);
  EXPECT_EQ(at.hazards, r.hazards);
  EXPECT_EQ(at.pictograms, r.pictograms);
}

}  // namespace
}  // namespace stk::safety
