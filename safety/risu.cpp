#include "safety/risu.h"

#include <algorithm>
#include <string_view>

namespace stk::safety {
namespace {

bool NamesPart(std::string_view ruleCode, std::string_view part) {
  if (!ruleCode.empty() && ruleCode.back() == '*') {
    const auto stem = ruleCode.substr(0, ruleCode.size() - 1);
    // H360* is H360 with or without letters after it, never H3601.
    return part.substr(0, stem.size()) == stem &&
           part.find_first_of("0123456789", stem.size()) == std::string_view::npos;
  }
  return part == ruleCode;
}

}  // namespace

// Views, not copies: every container's mark asks this of every rule.
bool RuleNames(const std::string& ruleCode, const std::string& statement) {
  const std::string_view whole(statement);
  std::size_t start = 0;
  while (start <= whole.size()) {
    auto end = std::min(whole.find('+', start), whole.size());
    if (NamesPart(ruleCode, whole.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

bool RisuRestriction::Has(RisuKind kind) const {
  return std::any_of(matches.begin(), matches.end(),
                     [kind](const Match& m) { return m.rule->kind == kind; });
}

RisuRestriction RestrictionOf(const std::vector<RisuRule>& rules,
                              const std::vector<std::string>& hazards) {
  RisuRestriction restriction;
  for (const auto& rule : rules) {
    RisuRestriction::Match match{&rule, {}};
    for (const auto& hazard : hazards)
      if (std::any_of(rule.codes.begin(), rule.codes.end(),
                      [&](const std::string& code) { return RuleNames(code, hazard); }))
        match.codes.push_back(hazard);
    if (!match.codes.empty()) restriction.matches.push_back(std::move(match));
  }
  return restriction;
}

std::string RestrictionLine(const RisuRestriction& restriction) {
  std::string line;
  const bool ban = restriction.PupilBan();
  for (const auto& m : restriction.matches) {
    const auto kind = m.rule->kind;
    if (ban && kind == RisuKind::FromYear10) continue;
    std::string part = m.rule->text;
    // The pupils' rules name their codes; the others follow from them.
    if (kind == RisuKind::PupilBan || kind == RisuKind::FromYear10) {
      std::string codes;
      for (const auto& code : m.codes) codes += (codes.empty() ? "" : ", ") + code;
      part += " (" + codes + ")";
    }
    line += (line.empty() ? "" : "; ") + part;
  }
  return line;
}

}  // namespace stk::safety
