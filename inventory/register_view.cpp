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
      case SortOrder::Hazard: text += c.gefahr.empty() ? "\xFF" : c.gefahr; break;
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

int FindContainer(const std::vector<Container>& containers, const std::string& pattern) {
  const std::string wanted = UpperCp437(TrimRight(pattern));
  for (std::size_t i = 0; i < containers.size(); ++i)
    if (UpperCp437(containers[i].stoff).find(wanted) != std::string::npos) return static_cast<int>(i);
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
