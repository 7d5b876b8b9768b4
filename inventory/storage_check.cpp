#include "inventory/storage_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/field_text.h"
#include "inventory/legal_table.h"

namespace stk::inventory {
namespace {

// Up to this many kg in all, TRGS 510 Nr. 13.1 (2) does not ask for the
// measures of storing apart.
constexpr double kSmallStoreKg = 200;

// The traits of one container the rules look at.
struct Traits {
  bool acid = false, cyanide = false, sulfide = false, aqueous = false;
  bool waterReactive = false;  // EUH014, EUH029
  bool acidGas = false;        // EUH031, EUH032
  std::string lagerklasse;
  std::optional<std::size_t> tableIndex;  // the class's place in the table
};

bool Has(const std::vector<std::string>& hazards, const char* code) {
  return std::find(hazards.begin(), hazards.end(), code) != hazards.end();
}

Traits TraitsOf(const Container& c, const StorageFacts& f, const safety::StorageTable* table) {
  const std::string name = UpperCp437(c.stoff);
  auto named = [&](const char* part) { return name.find(Cp437(part)) != std::string::npos; };
  Traits t;
  t.acid = named("SÄURE") && !named("SÄURECHLORID");
  t.cyanide = named("CYANID") && !named("THIOCYANAT");
  t.sulfide = named("SULFID") && !named("DISULFID");
  t.aqueous = named("WASSER") || named("LÖSUNG") || named("LAUGE") || !c.konzentration.empty() || t.acid;
  t.waterReactive = Has(f.hazards, "EUH014") || Has(f.hazards, "EUH029");
  t.acidGas = Has(f.hazards, "EUH031") || Has(f.hazards, "EUH032");
  t.lagerklasse = f.lagerklasse == "unbestimmt" ? "" : f.lagerklasse;
  if (table && !t.lagerklasse.empty()) t.tableIndex = table->IndexOf(t.lagerklasse);
  return t;
}

struct Verdict {
  std::string rule;  // "" for none
  StorageSeverity severity = StorageSeverity::Separate;
  int condition = 0;
};

// The named reactions first: they say why; then the table.
Verdict Conflict(const Traits& a, const Traits& b, const safety::StorageTable* table) {
  auto either = [&](auto test) { return test(a, b) || test(b, a); };
  if (either([](const Traits& x, const Traits& y) { return x.acid && (y.cyanide || y.sulfide); }))
    return {Cp437("Säure neben Cyanid oder Sulfid: giftige Gase (TRGS 510 Nr. 13.2)")};
  if (either([](const Traits& x, const Traits& y) { return x.acidGas && y.acid; }))
    return {Cp437("EUH031/EUH032 neben Säure: giftige Gase (TRGS 510 Nr. 13.2)")};
  if (either([](const Traits& x, const Traits& y) { return x.waterReactive && y.aqueous; }))
    return {Cp437("EUH014/EUH029 neben Wasser oder wässriger Lösung (TRGS 510 Nr. 13.2)")};
  if (!table || !a.tableIndex || !b.tableIndex) return {};
  const auto rule = safety::RuleOfCell(table->Cell(*a.tableIndex, *b.tableIndex));
  const std::string classes = "LGK " + a.lagerklasse + " / LGK " + b.lagerklasse + ": ";
  if (rule.kind == safety::Together::Separate)
    return {classes + "Separatlagerung erforderlich (TRGS 510 Nr. 13.3)"};
  if (rule.kind == safety::Together::Restricted)
    return {classes + Cp437("nur eingeschränkt, Bedingung ") + std::to_string(rule.condition) + " (TRGS 510 Nr. 13.3)",
            StorageSeverity::Restricted, rule.condition};
  return {};
}

// A container's amount in kg, litres counted as kg; nullopt when not known.
std::optional<double> KgOf(const Container& c) {
  if (!c.menge) return std::nullopt;
  const double amount = *c.menge * static_cast<double>(c.anzahl);
  if (c.einheit == "kg" || c.einheit == "l") return amount;
  if (c.einheit == "g" || c.einheit == "ml") return amount / 1000;
  return std::nullopt;
}

struct Member {
  const Container* container;
  Traits traits;
};

CabinetStorage CheckCabinet(const std::vector<Member>& members, const safety::StorageTable* table) {
  CabinetStorage cabinet;
  const Container& head = *members.front().container;
  cabinet.room = head.raum;
  cabinet.cabinet = head.schrank;
  std::vector<StoragePair> restricted;
  for (std::size_t i = 0; i < members.size(); ++i)
    for (std::size_t j = i + 1; j < members.size(); ++j) {
      Verdict v = Conflict(members[i].traits, members[j].traits, table);
      if (v.rule.empty()) continue;
      const Container& a = *members[i].container;
      const Container& b = *members[j].container;
      auto& to = v.severity == StorageSeverity::Separate ? cabinet.pairs : restricted;
      to.push_back({a.raum, a.schrank, a.id, b.id, a.stoff, b.stoff, std::move(v.rule), v.severity, v.condition});
    }
  cabinet.pairs.insert(cabinet.pairs.end(), std::make_move_iterator(restricted.begin()),
                       std::make_move_iterator(restricted.end()));
  if (table && members.size() > 1)
    for (const auto& m : members)
      if (!m.traits.tableIndex) cabinet.unjudged.push_back(m.container->stoff);
  double kg = 0;
  for (const auto& m : members) {
    const auto amount = KgOf(*m.container);
    if (!amount) return cabinet;
    kg += *amount;
  }
  cabinet.kg = kg;
  return cabinet;
}

void AddLine(std::vector<std::string>& lines, const std::string& indent, const std::string& text, std::size_t width) {
  const auto wrapped = WrapHanging(text, width, indent, 3);
  lines.insert(lines.end(), wrapped.begin(), wrapped.end());
}

}  // namespace

std::size_t StorageReport::PairCount() const {
  std::size_t n = 0;
  for (const auto& c : cabinets) n += c.pairs.size();
  return n;
}

StorageReport CheckStorage(const std::vector<Container>& containers,
                           const std::function<StorageFacts(const Container&)>& facts,
                           const safety::StorageTableLoad& load) {
  const safety::StorageTable* table = load.table ? &*load.table : nullptr;
  // Cabinets by room and cabinet name, case ignored. A container without
  // room and cabinet stands nowhere known, beside nothing (the completeness
  // check names it).
  std::map<std::pair<std::string, std::string>, std::vector<Member>> cabinets;
  for (const Container& c : containers) {
    if (!IsCurrent(c) || (TrimSpace(c.raum).empty() && TrimSpace(c.schrank).empty())) continue;
    cabinets[{UpperCp437(c.raum), UpperCp437(c.schrank)}].push_back({&c, TraitsOf(c, facts(c), table)});
  }
  StorageReport report;
  report.tableFault = load.fault;
  for (const auto& [key, members] : cabinets) {
    CabinetStorage cabinet = CheckCabinet(members, table);
    if (cabinet.pairs.empty() && cabinet.unjudged.empty()) continue;
    for (const auto& p : cabinet.pairs)
      if (p.condition) report.conditions.emplace(p.condition, table->conditions.at(p.condition));
    report.cabinets.push_back(std::move(cabinet));
  }
  return report;
}

std::vector<std::string> StorageLines(const StorageReport& report, std::size_t width) {
  std::vector<std::string> lines;
  if (!report.tableFault.empty())
    AddLine(lines, "  ", Cp437("Lagerklassen nicht geprüft: ") + report.tableFault, width);
  for (const auto& c : report.cabinets) {
    lines.push_back(Cp437("Raum ") + (c.room.empty() ? "-" : c.room) + ", Schrank " +
                    (c.cabinet.empty() ? "-" : c.cabinet) + ":");
    for (const auto& p : c.pairs) {
      AddLine(lines, "  ", p.firstName + " / " + p.secondName, width);
      AddLine(lines, "    ", p.rule, width);
    }
    if (!c.unjudged.empty()) {
      std::string names;
      for (const auto& n : c.unjudged) names += (names.empty() ? "" : ", ") + n;
      AddLine(lines, "  ", Cp437("nicht beurteilt, Lagerklasse unbestimmt: ") + names, width);
    }
    if (!c.pairs.empty() && c.kg && *c.kg <= kSmallStoreKg)
      AddLine(lines, "  ",
              Cp437("Hinweis: ") + AmountText(*c.kg) +
                  Cp437(" kg im Schrank. Bis 200 kg Gefahrstoffe sind die Maßnahmen nach Abschnitt 13 "
                        "nicht verpflichtend (TRGS 510 Nr. 13.1 Abs. 2)."),
              width);
  }
  if (!report.conditions.empty()) {
    lines.push_back(Cp437("Bedingungen der Tabelle (der Text der TRGS 510 entscheidet):"));
    for (const auto& [n, text] : report.conditions) AddLine(lines, "  ", std::to_string(n) + ": " + text, width);
  }
  return lines;
}

}  // namespace stk::inventory
