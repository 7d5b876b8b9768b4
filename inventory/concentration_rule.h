#pragma once
// A linked container's classification at the concentration typed into its
// register line, and the rule that says how it came about. A mass fraction
// (%) applies the record's specific concentration limits directly; mol/l is
// first estimated as a mass fraction through the dissolved substance's molar
// mass. Without a molar mass the limits are not applied: the record's own,
// stricter classification stands.
#include <string>
#include <vector>

#include "safety/ghs_format.h"

namespace stk::inventory {

struct ClassifiedContainer {
  std::vector<std::string> hazards, pictograms;
  std::string rule;  // CP437, the detail line's "Konzentrationsregel"; "" when nothing to say
};

ClassifiedContainer ClassifyAtConcentration(const safety::GhsRecord& record, const std::string& konzentration);

}  // namespace stk::inventory
