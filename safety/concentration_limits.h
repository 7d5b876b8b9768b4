#pragma once
// The classification of a solution by the specific concentration limits of
// its record: a hazard a limit names holds only inside that limit's range,
// so hydrochloric acid of 10 % is Skin Irrit. 2 and Eye Irrit. 2, not
// Skin Corr. 1B. Hazards no limit names stay as the record has them.
// General limits and the additivity of mixtures are not applied: beneath
// every specific limit the statements the limits name are left out.
#include <string>
#include <vector>

#include "safety/ghs_format.h"

namespace stk::safety {

struct ClassificationAt {
  std::vector<std::string> hazards;     // in the record's order, then the added ones
  std::vector<std::string> pictograms;
  std::vector<std::string> applied;     // the limits that hold: "Skin Irrit. 2 H315 >=10 <25"
  std::vector<std::string> notApplied;  // those that do not
  bool changed = false;                 // differs from the record's own classification
};

// percent: mass fraction in %. A record without limits keeps its classification.
ClassificationAt ClassifyAt(const GhsRecord& record, double percent);

// A concentration in mol/l as a mass fraction in %, the solution taken as
// 1 g/ml: w = c * M / 10, at most 100. Solutions are denser than that, so
// the fraction comes out high and the classification errs on the strict side.
double PercentFromMolar(double molPerLitre, double gPerMol);

}  // namespace stk::safety
