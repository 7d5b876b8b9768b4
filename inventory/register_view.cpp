#include "inventory/register_view.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "core/cp437.h"
#include "core/german_collation.h"
#include "inventory/field_text.h"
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

void SortContainers(std::vector<Container>& containers, SortOrder order) {
  // The keys are built once and sorted with the positions; the containers
  // move only once, into their new places.
  struct Key {
    std::string first, second, name;
    long long id;
    std::size_t at;
  };
  std::vector<Key> keys;
  keys.reserve(containers.size());
  for (std::size_t i = 0; i < containers.size(); ++i) {
    const Container& c = containers[i];
    Key k{{}, {}, CollationKey(c.stoff), c.id, i};
    switch (order) {
      case SortOrder::Name: break;
      case SortOrder::Room: k.first = Capitals(c.raum), k.second = Capitals(c.schrank); break;
      case SortOrder::Hazard: k.first = c.gefahr.empty() ? "\xFF" : c.gefahr; break;
      // Containers without a date come last.
      case SortOrder::CheckDate: k.first = c.pruefen.value_or("\xFF"); break;
    }
    keys.push_back(std::move(k));
  }
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.first, a.second, a.name, a.id) < std::tie(b.first, b.second, b.name, b.id);
  });
  std::vector<Container> sorted;
  sorted.reserve(containers.size());
  for (const Key& k : keys) sorted.push_back(std::move(containers[k.at]));
  containers = std::move(sorted);
}

int FindContainer(const std::vector<Container>& containers, const std::string& pattern) {
  std::string wanted = pattern;
  while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
  wanted = Capitals(wanted);
  for (std::size_t i = 0; i < containers.size(); ++i)
    if (Capitals(containers[i].stoff).find(wanted) != std::string::npos) return static_cast<int>(i);
  return -1;
}

std::string ListHeader() {
  return Column("K", 3) + Column("Stoff", 23) + " " + Column("Menge", 14) + " " +
         Column("Raum/Schrank", 14) + " " + Column("Gefahr", 6) + " " + Cp437("Prüfen bis");
}

std::string ListLine(const Container& c, const std::string& carcinogenic) {
  std::string amount = c.menge ? AmountText(*c.menge) + " " + c.einheit : std::string();
  if (c.anzahl > 1) amount = std::to_string(c.anzahl) + "x" + amount;
  std::string place = c.raum;
  if (!c.schrank.empty()) place += (place.empty() ? "" : "/") + c.schrank;
  std::string line = Column(carcinogenic, 3) + Column(c.stoff, 23) + " " + Column(amount, 14, true) + " " +
                     Column(place, 14) + " " + Column(c.gefahr, 6) + " " +
                     Column(c.pruefen ? GermanDateOf(*c.pruefen) : std::string(), 10);
  return line;
}

bool Overdue(const Container& c, const std::string& todayIso) { return c.pruefen && *c.pruefen < todayIso; }

std::string IsoDate(const dos::Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

}  // namespace stk::inventory
