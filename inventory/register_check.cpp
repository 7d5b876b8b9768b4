#include "inventory/register_check.h"

#include "core/cp437.h"
#include "inventory/field_text.h"

namespace stk::inventory {

std::string GapName(Gap gap) {
  switch (gap) {
    case Gap::MissingField: return Cp437("Pflichtangabe fehlt");
    case Gap::Unclassified: return Cp437("ohne Einstufung");
    case Gap::OldSds: return Cp437("Sicherheitsdatenblatt veraltet");
    case Gap::CheckPast: return Cp437("Prüfdatum überschritten");
    case Gap::NotReviewed: break;
  }
  return Cp437("seit 12 Monaten nicht geprüft");
}

std::string YearsBefore(const std::string& todayIso, int years) {
  if (todayIso.size() < 4) return todayIso;
  return std::to_string(std::stoi(todayIso.substr(0, 4)) - years) + todayIso.substr(4);
}

CheckReport CheckRegister(const std::vector<Container>& containers, const std::string& todayIso, int sdsYears,
                          const std::function<bool(const Container&)>& linkedClassified) {
  CheckReport report;
  const std::string oldestSds = YearsBefore(todayIso, sdsYears), oldestReview = YearsBefore(todayIso, 1);
  for (const Container& c : containers) {
    if (!IsCurrent(c)) continue;
    std::string where = c.raum + (c.schrank.empty() ? "" : "/" + c.schrank);
    const std::string name = c.stoff + (where.empty() ? "" : " (" + where + ")") + ": ";
    auto add = [&](Gap gap, const std::string& what) {
      ++report.counts[static_cast<std::size_t>(gap)];
      report.findings.push_back({c.id, gap, name + what});
    };
    std::string missing;
    auto lacks = [&](bool absent, const char* field) {
      if (absent) missing += (missing.empty() ? "" : ", ") + Cp437(field);
    };
    lacks(!c.menge, "Menge");
    lacks(c.raum.empty(), "Raum");
    lacks(c.lieferant.empty(), "Lieferant");
    lacks(!c.sdbDatum && c.sdbVersion.empty(), "SDB-Datum oder -Version");
    if (!missing.empty()) add(Gap::MissingField, missing + " fehlt");
    if (c.einstufungHand.empty() && !(c.stoffNr && linkedClassified && linkedClassified(c)))
      add(Gap::Unclassified, Cp437("nicht verknüpft, keine Einstufung von Hand"));
    if (c.sdbDatum && *c.sdbDatum < oldestSds)
      add(Gap::OldSds, Cp437("SDB vom ") + GermanDateOf(*c.sdbDatum));
    if (c.pruefen && *c.pruefen < todayIso)
      add(Gap::CheckPast, Cp437("prüfen bis ") + GermanDateOf(*c.pruefen));
    if (!c.geprueft || *c.geprueft < oldestReview)
      add(Gap::NotReviewed, c.geprueft ? Cp437("zuletzt geprüft ") + GermanDateOf(*c.geprueft) : Cp437("nie geprüft"));
  }
  return report;
}

std::vector<std::string> CheckLines(const CheckReport& report) {
  std::vector<std::string> lines;
  for (int g = 0; g < kGapKinds; ++g) {
    std::string line = "  " + std::to_string(report.counts[static_cast<std::size_t>(g)]);
    line.resize(std::max<std::size_t>(line.size(), 7), ' ');
    lines.push_back(line + GapName(static_cast<Gap>(g)));
  }
  if (report.findings.empty()) {
    lines.push_back("");
    lines.push_back(Cp437("Alle Gebinde sind vollständig erfasst und geprüft."));
  }
  for (int g = 0; g < kGapKinds; ++g) {
    if (report.counts[static_cast<std::size_t>(g)] == 0) continue;
    lines.push_back("");
    lines.push_back(GapName(static_cast<Gap>(g)) + ":");
    for (const auto& f : report.findings)
      if (f.gap == static_cast<Gap>(g)) lines.push_back("  " + f.text);
  }
  return lines;
}

}  // namespace stk::inventory
