#include "inventory/storage_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/cp437.h"
#include "inventory/field_text.h"

namespace stk::inventory {
namespace {

// The traits of one container the rules look at.
struct Traits {
  bool acid = false, cyanide = false, sulfide = false, aqueous = false;
  bool waterReactive = false;  // EUH014, EUH029
  bool acidGas = false;        // EUH031, EUH032
  bool alone = false;          // a storage class stored only on its own
  std::string lagerklasse;
};

bool Has(const std::vector<std::string>& hazards, const char* code) {
  return std::find(hazards.begin(), hazards.end(), code) != hazards.end();
}

Traits TraitsOf(const Container& c, const StorageFacts& f) {
  const std::string name = UpperCp437(c.stoff);
  auto named = [&](const char* part) { return name.find(Cp437(part)) != std::string::npos; };
  Traits t;
  t.acid = named("SÄURE") && !named("SÄURECHLORID");
  t.cyanide = named("CYANID") && !named("THIOCYANAT");
  t.sulfide = named("SULFID") && !named("DISULFID");
  t.aqueous = named("WASSER") || named("LÖSUNG") || named("LAUGE") || !c.konzentration.empty() || t.acid;
  t.waterReactive = Has(f.hazards, "EUH014") || Has(f.hazards, "EUH029");
  t.acidGas = Has(f.hazards, "EUH031") || Has(f.hazards, "EUH032");
  static const char* const kAlone[] = {"1", "4.1A", "5.2", "6.2", "7"};
  t.alone = std::find_if(std::begin(kAlone), std::end(kAlone), [&](const char* k) { return f.lagerklasse == k; }) !=
            std::end(kAlone);
  t.lagerklasse = f.lagerklasse;
  return t;
}

// The rule that keeps a and b apart, or "".
std::string Conflict(const Traits& a, const Traits& b) {
  auto either = [&](auto test) { return test(a, b) || test(b, a); };
  if (either([](const Traits& x, const Traits& y) { return x.acid && (y.cyanide || y.sulfide); }))
    return Cp437("Säure neben Cyanid oder Sulfid: giftige Gase (TRGS 510 Nr. 13.2)");
  if (either([](const Traits& x, const Traits& y) { return x.acidGas && y.acid; }))
    return Cp437("EUH031/EUH032 neben Säure: giftige Gase (TRGS 510 Nr. 13.2)");
  if (either([](const Traits& x, const Traits& y) { return x.waterReactive && y.aqueous; }))
    return Cp437("EUH014/EUH029 neben Wasser oder wässriger Lösung (TRGS 510 Nr. 13.2)");
  if (a.lagerklasse != b.lagerklasse && (a.alone || b.alone))
    return "LGK " + (a.alone ? a.lagerklasse : b.lagerklasse) + Cp437(" nur separat lagern (TRGS 510)");
  return {};
}

}  // namespace

std::vector<StoragePair> CheckStorage(const std::vector<Container>& containers,
                                      const std::function<StorageFacts(const Container&)>& facts) {
  // Cabinets by room and cabinet name, case ignored; only containers with a
  // trait that a rule looks at take part in the pairs.
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<const Container*, Traits>>> cabinets;
  for (const Container& c : containers) {
    if (!IsCurrent(c)) continue;
    Traits t = TraitsOf(c, facts(c));
    if (!(t.acid || t.cyanide || t.sulfide || t.aqueous || t.waterReactive || t.acidGas || t.alone ||
          !t.lagerklasse.empty()))
      continue;
    cabinets[{UpperCp437(c.raum), UpperCp437(c.schrank)}].push_back({&c, std::move(t)});
  }
  std::vector<StoragePair> pairs;
  for (const auto& [key, members] : cabinets) {
    for (std::size_t i = 0; i < members.size(); ++i)
      for (std::size_t j = i + 1; j < members.size(); ++j) {
        std::string rule = Conflict(members[i].second, members[j].second);
        if (rule.empty()) continue;
        const Container& a = *members[i].first;
        const Container& b = *members[j].first;
        pairs.push_back({a.raum, a.schrank, a.id, b.id, a.stoff, b.stoff, std::move(rule)});
      }
  }
  return pairs;
}

std::vector<std::string> StorageLines(const std::vector<StoragePair>& pairs) {
  std::vector<std::string> lines;
  std::string place;
  for (const auto& p : pairs) {
    const std::string here = Cp437("Raum ") + (p.room.empty() ? "-" : p.room) + ", Schrank " +
                             (p.cabinet.empty() ? "-" : p.cabinet) + ":";
    if (here != place) lines.push_back(place = here);
    lines.push_back("  " + p.firstName + " / " + p.secondName);
    lines.push_back("    " + p.rule);
  }
  return lines;
}

}  // namespace stk::inventory
