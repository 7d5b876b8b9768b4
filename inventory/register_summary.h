#pragma once
// The summary of the register as the storage rules need it: per room the
// number of containers and, per hazard symbol, the total amount, kilograms
// (g and kg) and litres (ml and l) apart; pieces are counted, not weighed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

struct Totals {
  double kg = 0;
  double l = 0;
  long long pieces = 0;
  bool operator==(const Totals&) const = default;
};

struct RoomSummary {
  std::string room;          // "" for containers without a room
  long long containers = 0;  // the counts (anzahl) added up
  long long restricted = 0;  // of them CMR 1A/1B or banned for pupils
  std::map<std::string, Totals> bySymbol;  // "-" for containers without symbols
};

// Rooms in the order of their names (case ignored).
// restricted tells a CMR or pupils' ban container (none when not given).
std::vector<RoomSummary> Summarize(const std::vector<Container>& containers,
                                   const std::function<bool(const Container&)>& restricted = {});

// The summary as text lines (CP437), as the summary window shows them.
std::vector<std::string> SummaryLines(const std::vector<RoomSummary>& rooms);

}  // namespace stk::inventory
