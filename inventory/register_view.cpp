#include "inventory/register_view.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <tuple>

#include "core/cp437.h"
#include "core/fields.h"
#include "core/german_collation.h"
#include "inventory/field_text.h"
#include "inventory/quantity_range.h"
#include "inventory/substance_link.h"

namespace stk::inventory {
namespace {

std::string Column(const std::string& text, std::size_t width, bool right = false) {
  std::string t = text.substr(0, width);
  std::string pad(width - t.size(), ' ');
  return right ? pad + t : t + pad;
}

}  // namespace

SortOrder NextOrder(SortOrder order) {
  switch (order) {
    case SortOrder::Name: return SortOrder::Room;
    case SortOrder::Room: return SortOrder::Hazard;
    case SortOrder::Hazard: return SortOrder::CheckDate;
    case SortOrder::CheckDate: break;
  }
  return SortOrder::Name;
}

std::string OrderName(SortOrder order) {
  switch (order) {
    case SortOrder::Name: return "Stoff";
    case SortOrder::Room: return "Raum";
    case SortOrder::Hazard: return "Gefahr";
    case SortOrder::CheckDate: break;
  }
  return Cp437("Prüfdatum");
}

int HazardRank(const Container& c, const std::string& carcinogenic, const std::vector<std::string>& hazards) {
  if (!carcinogenic.empty() && carcinogenic != "SV") return 0;
  // Symbols and H statements side by side: the gravest one counts.
  static const std::pair<const char*, int> kRanks[] = {
      {"H340", 0}, {"H350", 0}, {"H360", 0}, {"H350I", 0}, {"H360F", 0}, {"H360D", 0}, {"H360FD", 0},
      {"T+", 1},   {"H300", 1}, {"H310", 1}, {"H330", 1},
      {"T", 2},    {"H301", 2}, {"H311", 2}, {"H331", 2}, {"H341", 2}, {"H351", 2}, {"H361", 2},
      {"H370", 2}, {"H372", 2},
      {"C", 3},    {"H314", 3}, {"H318", 3},
      {"E", 4},    {"H200", 4}, {"H201", 4}, {"H202", 4}, {"H203", 4}, {"H240", 4}, {"H241", 4},
      {"F+", 5},   {"H220", 5}, {"H224", 5}, {"H250", 5},
      {"F", 6},    {"H225", 6}, {"H226", 6}, {"H228", 6}, {"H260", 6}, {"H261", 6},
      {"O", 7},    {"H270", 7}, {"H271", 7}, {"H272", 7},
      {"XN", 8},   {"H302", 8}, {"H312", 8}, {"H332", 8}, {"H373", 8}, {"H304", 8},
      {"XI", 9},   {"H315", 9}, {"H319", 9}, {"H335", 9}, {"H317", 9}, {"H334", 9},
      {"N", 10},   {"H400", 10}, {"H410", 10}, {"H411", 10},
  };
  int rank = 12;
  bool any = false;
  auto consider = [&](const std::string& text) {
    for (const auto& word : HazardSymbols(text)) {
      any = true;
      const std::string w = UpperCp437(word);
      for (const auto& [name, r] : kRanks)
        if (w == name) rank = std::min(rank, r);
    }
  };
  consider(c.gefahr);
  consider(c.einstufungHand);
  for (const auto& h : hazards) consider(h);
  return any ? std::min(rank, 11) : 12;
}

void SortContainers(std::vector<Container>& containers, SortOrder order,
                    const std::function<int(const Container&)>& severity) {
  // The keys are built once into one text; only small entries with their
  // offsets move while sorting. Then the containers move along the cycles
  // of the permutation, in place, each once.
  struct Key {
    std::uint32_t first, second, name, end;  // the parts' offsets in text
    long long id;
    std::size_t at;
  };
  std::string text;
  std::vector<Key> keys;
  keys.reserve(containers.size());
  auto offset = [&] { return static_cast<std::uint32_t>(text.size()); };
  for (std::size_t i = 0; i < containers.size(); ++i) {
    const Container& c = containers[i];
    Key k{offset(), 0, 0, 0, c.id, i};
    switch (order) {
      case SortOrder::Name: break;
      case SortOrder::Room: text += UpperCp437(c.raum); break;
      case SortOrder::Hazard:
        text += static_cast<char>('A' + (severity ? severity(c) : HazardRank(c, "")));
        text += c.gefahr;
        break;
      // Containers without a date come last.
      case SortOrder::CheckDate: text += c.pruefen.value_or("\xFF"); break;
    }
    k.second = offset();
    if (order == SortOrder::Room) text += UpperCp437(c.schrank);
    k.name = offset();
    text += CollationKey(c.stoff);
    k.end = offset();
    keys.push_back(k);
  }
  auto part = [&](std::uint32_t from, std::uint32_t to) { return std::string_view(text).substr(from, to - from); };
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (int d = part(a.first, a.second).compare(part(b.first, b.second))) return d < 0;
    if (int d = part(a.second, a.name).compare(part(b.second, b.name))) return d < 0;
    if (int d = part(a.name, a.end).compare(part(b.name, b.end))) return d < 0;
    return a.id < b.id;
  });
  // Place i takes the container from keys[i].at; a place done is marked by at == i.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].at == i) continue;
    Container held = std::move(containers[i]);
    std::size_t place = i;
    while (keys[place].at != i) {
      const std::size_t from = keys[place].at;
      containers[place] = std::move(containers[from]);
      keys[place].at = place;
      place = from;
    }
    containers[place] = std::move(held);
    keys[place].at = place;
  }
}

int FindContainer(const std::vector<Container>& containers, const std::string& pattern, int from) {
  const std::string wanted = UpperCp437(TrimRight(pattern));
  const int n = static_cast<int>(containers.size());
  auto holds = [&](const std::string& text) { return UpperCp437(text).find(wanted) != std::string::npos; };
  for (int k = 0; k < n; ++k) {
    const int i = ((from % n) + n + k) % n;
    const Container& c = containers[static_cast<std::size_t>(i)];
    if (holds(c.stoff) || holds(c.cas.value_or("")) || holds(c.raum) || holds(c.schrank) || holds(c.lieferant) ||
        holds(c.sdbVersion) || holds(c.einstufungHand) || holds(c.bemerkung))
      return i;
  }
  return -1;
}

std::string ListHeader(int view) {
  switch (view) {
    case 1:
      return Column("K", 4) + Column("Stoff", 19) + " " + Column("Konz.", 7) + " " + Column("Menge ges.", 11) + " " +
             Column("Einstufung", 14) + " " + Column("LGK", 4) + " " + Cp437("Geprüft am");
    case 2:
      return Column("K", 4) + Column("Stoff", 19) + " " + Column("Lieferant", 17) + " " + Column("SDB vom", 10) + " " +
             Column("SDB-Vers.", 9) + " " + Column("CAS-Nr.", 11);
    default: break;
  }
  return Column("K", 4) + Column("Stoff", 22) + " " + Column("Menge", 14) + " " +
         Column("Raum/Schrank", 14) + " " + Column("Gefahr", 6) + " " + Cp437("Prüfen bis");
}

std::string ListLine(const Container& c, const std::string& carcinogenic) {
  return ListLine(c, RowFacts{carcinogenic, c.gefahr, c.lagerklasse, ""}, 0);
}

std::string ListLine(const Container& c, const RowFacts& facts, int view) {
  auto date = [](const std::optional<std::string>& iso) { return iso ? GermanDateOf(*iso) : std::string(); };
  if (view == 1)
    return Column(facts.mark, 4) + Column(c.stoff, 19) + " " + Column(c.konzentration, 7) + " " +
           Column(QuantityRange(c), 11) + " " + Column(facts.einstufung, 14) + " " + Column(facts.lagerklasse, 4) +
           " " + Column(date(c.geprueft), 10);
  if (view == 2)
    return Column(facts.mark, 4) + Column(c.stoff, 19) + " " + Column(c.lieferant, 17) + " " +
           Column(date(c.sdbDatum), 10) + " " + Column(c.sdbVersion, 9) + " " + Column(c.cas.value_or(""), 11);
  std::string amount = c.menge ? AmountText(*c.menge) + " " + c.einheit : std::string();
  if (c.anzahl > 1) amount = std::to_string(c.anzahl) + "x" + amount;
  std::string place = c.raum;
  if (!c.schrank.empty()) place += (place.empty() ? "" : "/") + c.schrank;
  return Column(facts.mark, 4) + Column(c.stoff, 22) + " " + Column(amount, 14, true) + " " + Column(place, 14) +
         " " + Column(c.gefahr, 6) + " " +
         Column(!IsCurrent(c) ? c.verbleib : date(c.pruefen), 10);
}

bool Overdue(const Container& c, const std::string& todayIso) {
  return IsCurrent(c) && c.pruefen && *c.pruefen < todayIso;
}

std::string IsoDate(const dos::Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

}  // namespace stk::inventory
