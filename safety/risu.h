#pragma once
// The restrictions of school work with a substance, derived from its H
// statements by the rule table GHSRISU.PSE (the school safety guideline of
// the KMK): what pupils may not do, what only from year 10, and what
// pregnant and breastfeeding women may not do.
#include <string>
#include <vector>

#include "safety/ghs_format.h"

namespace stk::safety {

struct RisuRestriction {
  struct Match {
    const RisuRule* rule;
    std::vector<std::string> codes;  // the record's codes that the rule names
  };
  std::vector<Match> matches;  // in the order of the rule table

  bool Has(RisuKind kind) const;
  bool PupilBan() const { return Has(RisuKind::PupilBan); }
  bool None() const { return matches.empty(); }
};

// Whether a rule's code (H360* for every form of H360) names a statement;
// a combined statement (H300+H310+H330) is named by any of its parts.
bool RuleNames(const std::string& ruleCode, const std::string& statement);

RisuRestriction RestrictionOf(const std::vector<RisuRule>& rules,
                              const std::vector<std::string>& hazards);

// One short line for the card (CP437): "Schülerverbot (H350); nicht für
// Schwangere" ...; a ban makes "from year 10" moot, so it is left out then.
// Empty when no rule applies.
std::string RestrictionLine(const RisuRestriction& restriction);

}  // namespace stk::safety
