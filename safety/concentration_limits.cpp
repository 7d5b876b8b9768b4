#include "safety/concentration_limits.h"

#include <algorithm>

namespace stk::safety {
namespace {

bool Holds(const GhsLimit& l, double percent) { return percent >= l.lower && (!l.upper || percent < *l.upper); }

bool HasAny(const std::vector<std::string>& hazards, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (std::find(hazards.begin(), hazards.end(), c) != hazards.end()) return true;
  return false;
}

}  // namespace

ClassificationAt ClassifyAt(const GhsRecord& record, double percent) {
  ClassificationAt out;
  out.hazards = record.hazards;
  out.pictograms = record.pictograms;
  if (record.limits.empty()) return out;
  std::vector<std::string> governed, held;
  for (const auto& l : record.limits) {
    governed.push_back(l.hazard);
    if (Holds(l, percent)) {
      held.push_back(l.hazard);
      out.applied.push_back(FormatLimit(l));
    } else {
      out.notApplied.push_back(FormatLimit(l));
    }
  }
  std::vector<std::string> hazards;
  for (const auto& h : record.hazards) {
    const bool isGoverned = std::find(governed.begin(), governed.end(), h) != governed.end();
    if (!isGoverned || std::find(held.begin(), held.end(), h) != held.end()) hazards.push_back(h);
  }
  for (const auto& h : held)
    if (std::find(hazards.begin(), hazards.end(), h) == hazards.end()) hazards.push_back(h);
  out.changed = hazards != record.hazards;
  out.hazards = hazards;
  if (!out.changed) return out;
  // The pictograms follow the statements left (CLP Art. 26: the corrosion
  // sign leaves out the exclamation mark for skin and eye irritation only).
  std::vector<std::string> pictograms;
  const bool corrosive = HasAny(hazards, {"H290", "H314", "H318"});
  for (const auto& p : record.pictograms)
    if (p != "GHS05" && p != "GHS07") pictograms.push_back(p);
  if (corrosive) pictograms.push_back("GHS05");
  const bool toxic = std::find(pictograms.begin(), pictograms.end(), "GHS06") != pictograms.end();
  const bool irritant = HasAny(hazards, {"H302", "H312", "H332", "H317", "H335", "H336"}) ||
                        (!corrosive && HasAny(hazards, {"H315", "H319"}));
  if (irritant && !toxic) pictograms.push_back("GHS07");
  std::sort(pictograms.begin(), pictograms.end());
  out.pictograms = pictograms;
  return out;
}

double PercentFromMolar(double molPerLitre, double gPerMol) {
  return std::clamp(molPerLitre * gPerMol / 10, 0.0, 100.0);
}

}  // namespace stk::safety
