#include "inventory/quantity_limits.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/field_text.h"
#include "inventory/quantity_range.h"

namespace stk::inventory {
namespace {

// H350 stands for H350i too, H360 for H360F, H360FD ...; H3500 is no form.
bool IsFormOf(const std::string& hazard, std::string_view code) {
  if (hazard.compare(0, code.size(), code) != 0) return false;
  return std::all_of(hazard.begin() + static_cast<std::ptrdiff_t>(code.size()), hazard.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

bool InGroup(const std::vector<std::string>& hazards, const QuantityLimit& limit) {
  return std::any_of(hazards.begin(), hazards.end(), [&](const std::string& h) {
    return std::any_of(limit.codes.begin(), limit.codes.end(), [&](std::string_view code) { return IsFormOf(h, code); });
  });
}

bool Has(const std::vector<std::string>& hazards, const char* code) {
  return std::find(hazards.begin(), hazards.end(), code) != hazards.end();
}

std::string RoomName(const std::string& room) { return Cp437("Raum ") + (room.empty() ? "-" : room) + ": "; }

}  // namespace

bool StorePlaces::Holds(const Container& c) const {
  const std::string room = UpperCp437(c.raum);
  if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) return true;
  return std::find(cabinets.begin(), cabinets.end(), std::pair{room, UpperCp437(c.schrank)}) != cabinets.end();
}

StorePlaces StorePlacesOf(const std::vector<std::string>& entries) {
  StorePlaces places;
  for (const auto& e : entries) {
    const auto slash = e.find('/');
    if (slash == std::string::npos) places.rooms.push_back(UpperCp437(Trim(e)));
    else places.cabinets.emplace_back(UpperCp437(Trim(e.substr(0, slash))), UpperCp437(Trim(e.substr(slash + 1))));
  }
  return places;
}

// TRGS 510 (Ausgabe 2021) Nr. 4.3.1, Tabelle 1: above these amounts the
// substances belong in a storage room; a safety cabinet counts as one.
// Listed with its source in data/README.md.
const std::vector<QuantityLimit>& QuantityLimits() {
  static const std::vector<QuantityLimit> limits = {
      {"entzündbare Flüssigkeiten (H224/H225)", {"H224", "H225"}, 20},
      {"davon extrem entzündbar (H224)", {"H224"}, 10},
      {"entzündbare Flüssigkeiten (H226)", {"H226"}, 100},
      {"oxidierend Kat. 1 (H271)", {"H271"}, 1},
      {"oxidierend (H272)", {"H272"}, 50},
      {"akut toxisch Kat. 1-3 (H300/H301/H310/H311/H330/H331)", {"H300", "H301", "H310", "H311", "H330", "H331"}, 50},
      {"CMR Kat. 1A/1B (H340/H350/H360)", {"H340", "H350", "H360"}, 50},
      {"STOT Kat. 1 (H370/H372)", {"H370", "H372"}, 50},
      {"Aerosole (H222/H223/H229)", {"H222", "H223", "H229"}, 20},
      {"Gase (H220/H221/H280/H281)", {"H220", "H221", "H280", "H281"}, 2.5, true},
      {"mit Wasser entzündbare Gase (H260/H261)", {"H260", "H261"}, 200},
      {"sonstige Gefahrstoffe", {}, 1000, false, true},
  };
  return limits;
}

bool RoomQuantity::Exceeded() const { return limit && total > limit->limit * (1 + 1e-9); }

std::vector<RoomQuantity> QuantitiesOutsideStores(const std::vector<Container>& containers,
                                                  const std::function<StorageFacts(const Container&)>& facts,
                                                  const StorePlaces& places) {
  const auto& limits = QuantityLimits();
  std::map<std::pair<std::string, std::size_t>, RoomQuantity> byRoom;
  for (const Container& c : containers) {
    if (!IsCurrent(c) || places.Holds(c)) continue;
    const auto hazards = facts(c).hazards;
    if (hazards.empty()) continue;
    const auto quantity = TotalQuantity(c);
    bool grouped = false;
    for (std::size_t i = 0; i < limits.size(); ++i) {
      const QuantityLimit& limit = limits[i];
      if (limit.others ? grouped : !InGroup(hazards, limit)) continue;
      grouped = true;
      RoomQuantity& q = byRoom[{UpperCp437(c.raum), i}];
      q.room = UpperCp437(c.raum);
      q.limit = &limit;
      if (!quantity || (limit.volume && !quantity->litres)) {
        q.unweighed += c.anzahl;
        continue;
      }
      q.total += quantity->value;
      q.litresAsKg = q.litresAsKg || (quantity->litres && !limit.volume);
    }
  }
  std::vector<RoomQuantity> out;
  for (auto& [key, q] : byRoom) out.push_back(std::move(q));
  return out;
}

std::vector<std::string> QuantityWarnings(const std::vector<Container>& containers,
                                          const std::function<StorageFacts(const Container&)>& facts,
                                          const StorePlaces& places) {
  std::map<std::string, std::vector<std::string>> byRoom;
  for (const auto& q : QuantitiesOutsideStores(containers, facts, places)) {
    auto& lines = byRoom[q.room];
    const std::string group = Cp437(std::string(q.limit->group));
    const std::string unit = q.limit->volume ? " l" : " kg";
    if (q.Exceeded())
      lines.push_back(RoomName(q.room) + group + " " + AmountText(q.total) + unit +
                      (q.limit->volume ? Cp437(" Behältervolumen") : "") + Cp437(", außerhalb eines Lagers höchstens ") +
                      AmountText(q.limit->limit) + unit + " (TRGS 510 Nr. 4.3.1)" +
                      (q.litresAsKg ? "; 1 l als 1 kg gerechnet" : ""));
    if (q.unweighed > 0 && !q.limit->others)
      lines.push_back(RoomName(q.room) + group + ": " + std::to_string(q.unweighed) +
                      (q.limit->volume ? Cp437(" Gebinde ohne Behältervolumen in ml oder l, nicht mitgezählt")
                                       : Cp437(" Gebinde ohne Menge in g, kg, ml oder l, nicht mitgezählt")));
  }
  // Where pupils work, flammable liquids stand in containers of 1 l at most.
  for (const Container& c : containers) {
    if (!IsCurrent(c) || !c.menge || (c.einheit != "l" && c.einheit != "ml") || places.Holds(c)) continue;
    const double litres = c.einheit == "l" ? *c.menge : *c.menge / 1000;
    if (litres <= 1) continue;
    const auto f = facts(c);
    if (!(Has(f.hazards, "H224") || Has(f.hazards, "H225") || Has(f.hazards, "H226"))) continue;
    byRoom[UpperCp437(c.raum)].push_back(RoomName(UpperCp437(c.raum)) + c.stoff + ": " + AmountText(*c.menge) + " " +
                                         c.einheit + Cp437(" je Gebinde, mehr als 1 l außerhalb des Lagers"));
  }
  std::vector<std::string> lines;
  for (auto& [room, warnings] : byRoom) lines.insert(lines.end(), warnings.begin(), warnings.end());
  return lines;
}

}  // namespace stk::inventory
