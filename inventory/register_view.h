#pragma once
// The containers as the list shows them: the order (F5 switches), the line
// of a container and the search over the names.
#include <string>
#include <vector>

#include "app/app.h"
#include "inventory/container.h"

namespace stk::inventory {

enum class SortOrder { Name, Room, Hazard, CheckDate };

SortOrder NextOrder(SortOrder order);
// "Stoff", "Raum", "Gefahr", "Prüfdatum" (CP437).
std::string OrderName(SortOrder order);

// Sorts in place; equal keys keep the order of the names, then of the ids.
// Names compare as a German dictionary does (case and umlauts aside).
void SortContainers(std::vector<Container>& containers, SortOrder order);

// The first container from position 0 on whose name holds the pattern, case
// ignored (blanks at the pattern's end aside); -1 when none does.
int FindContainer(const std::vector<Container>& containers, const std::string& pattern);

// The width of a list line and its columns.
inline constexpr int kLineWidth = 74;
// "K1"/"K2" mark, name, amount and unit, room/cabinet, symbols, check date.
std::string ListLine(const Container& c, const std::string& carcinogenic);
std::string ListHeader();

// A check date past today (ISO texts compare as dates).
bool Overdue(const Container& c, const std::string& todayIso);
std::string IsoDate(const dos::Date& d);

}  // namespace stk::inventory
