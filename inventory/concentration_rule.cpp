#include "inventory/concentration_rule.h"

#include "core/cp437.h"
#include "inventory/container.h"
#include "inventory/field_text.h"
#include "safety/concentration_limits.h"
#include "safety/molar_masses.h"

namespace stk::inventory {
namespace {

std::string Listed(const std::vector<std::string>& limits) {
  std::string t;
  for (const auto& l : limits) t += (t.empty() ? "" : "; ") + l;
  return t;
}

}  // namespace

ClassifiedContainer ClassifyAtConcentration(const safety::GhsRecord& record, const std::string& konzentration) {
  ClassifiedContainer out{record.hazards, record.pictograms, {}};
  const auto concentration = ConcentrationOf(konzentration);
  if (!concentration || record.limits.empty()) return out;
  std::string at = "Bei " + konzentration;
  double percent = concentration->value;
  if (concentration->molar) {
    const auto mass = safety::MolarMassOf(record.cas);
    if (!mass) {
      out.rule = at + Cp437(": keine Molmasse bekannt, die Konzentrationsgrenzen sind nicht angewandt "
                            "(Einstufung des Stoffs)");
      return out;
    }
    percent = safety::PercentFromMolar(concentration->value, *mass);
    at += " (" + DecimalComma(percent, 1, true) + Cp437(" %, aus mol/l geschätzt mit 1 g/ml)");
  }
  const auto classified = safety::ClassifyAt(record, percent);
  // A mass fraction as typed needs no word while the record's classification
  // holds; an estimate is always named.
  if (!classified.changed && !concentration->molar) return out;
  out.hazards = classified.hazards;
  out.pictograms = classified.pictograms;
  out.rule = at + ": " + (classified.applied.empty() ? "keine" : Listed(classified.applied)) + Cp437(" gilt");
  if (!classified.notApplied.empty()) out.rule += ", nicht " + Listed(classified.notApplied);
  out.rule += Cp437(" (spezifische Konzentrationsgrenzen, ") + record.source + ")";
  return out;
}

}  // namespace stk::inventory
