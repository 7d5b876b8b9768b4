#include "inventory/register_summary.h"

#include <algorithm>

#include "core/cp437.h"
#include "inventory/field_text.h"
#include "inventory/substance_link.h"

namespace stk::inventory {

std::vector<RoomSummary> Summarize(const std::vector<Container>& containers,
                                   const std::function<bool(const Container&)>& restricted) {
  std::map<std::string, RoomSummary> rooms;  // by the room's name in capitals
  for (const Container& c : containers) {
    if (!IsCurrent(c)) continue;  // the stock only
    RoomSummary& r = rooms[UpperCp437(c.raum)];
    if (r.containers == 0) r.room = c.raum;
    r.containers += c.anzahl;
    if (restricted && restricted(c)) r.restricted += c.anzahl;
    auto symbols = HazardSymbols(c.gefahr);
    if (symbols.empty()) symbols.push_back("-");
    const double amount = c.menge.value_or(0) * static_cast<double>(c.anzahl);
    for (const auto& s : symbols) {
      Totals& t = r.bySymbol[s];
      if (c.einheit == "g") t.kg += amount / 1000;
      else if (c.einheit == "kg") t.kg += amount;
      else if (c.einheit == "ml") t.l += amount / 1000;
      else if (c.einheit == "l") t.l += amount;
      else t.pieces += c.anzahl;
    }
  }
  std::vector<RoomSummary> out;
  for (auto& [key, r] : rooms) out.push_back(std::move(r));
  return out;
}

std::vector<std::string> SummaryLines(const std::vector<RoomSummary>& rooms) {
  std::vector<std::string> lines;
  for (const auto& r : rooms) {
    lines.push_back(Cp437("Raum ") + (r.room.empty() ? Cp437("(ohne Angabe)") : r.room) + ": " +
                    std::to_string(r.containers) + " Gebinde");
    if (r.restricted > 0) lines.push_back("  davon CMR/Sch\x81lerverbot: " + std::to_string(r.restricted));
    for (const auto& [symbol, t] : r.bySymbol) {
      std::string line = "  " + symbol;
      line.resize(std::max<std::size_t>(line.size(), 9), ' ');
      if (t.kg > 0) line += AmountText(t.kg) + " kg  ";
      if (t.l > 0) line += AmountText(t.l) + " l  ";
      if (t.pieces > 0) line += std::to_string(t.pieces) + Cp437(" Stück");
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace stk::inventory
