#pragma once
// The containers as the list shows them: the order (F5 switches), the line
// of a container and the search over the names.
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "inventory/container.h"

namespace stk::inventory {

enum class SortOrder { Name, Room, Hazard, CheckDate };

SortOrder NextOrder(SortOrder order);
// "Stoff", "Raum", "Gefahr", "Prüfdatum" (CP437).
std::string OrderName(SortOrder order);

// How grave a container's hazards are, 0 the gravest: carcinogenic,
// mutagenic or toxic to reproduction first (the K mark or H340/H350/H360),
// then acute toxicity (T+, T, H300/H310/H330, H301/H311/H331), corrosive,
// explosive, flammable, oxidising, harmful, irritant, environment; a
// container without any hazard last.
// hazards: the H statements of the linked record, beside the container's
// own symbols and hand classification. The mark "SV" (pupils' ban) is no
// CMR mark.
int HazardRank(const Container& c, const std::string& carcinogenic, const std::vector<std::string>& hazards = {});

// Sorts in place; equal keys keep the order of the names, then of the ids.
// Names compare as a German dictionary does (case and umlauts aside). The
// order by hazard goes by severity (severity, HazardRank of the container
// alone when not given), then by the symbols.
void SortContainers(std::vector<Container>& containers, SortOrder order,
                    const std::function<int(const Container&)>& severity = {});

// The first container from position `from` on (wrapping round) that holds
// the pattern in its name, CAS number, room, cabinet, supplier, SDS
// version, hand classification or remark, case ignored (blanks at the
// pattern's end aside); -1 when none does.
int FindContainer(const std::vector<Container>& containers, const std::string& pattern, int from = 0);

// What a list line shows beside the container's own fields.
struct RowFacts {
  std::string mark;        // "K1", "C1B", ... or ""
  std::string einstufung;  // H statements and pictograms, or the symbols
  std::string lagerklasse;
  std::string regel;  // how the concentration changed the classification, with the source
};

// The width of a list line and its columns. The list has three views of
// its columns (Left and Right switch): the stock (amount, place, symbols,
// check date), the legal columns (concentration, Mengenbereich,
// classification, storage class, review) and the SDS reference (supplier,
// SDS date and version, CAS).
inline constexpr int kLineWidth = 74;
inline constexpr int kListViews = 3;
std::string ListLine(const Container& c, const std::string& carcinogenic);
std::string ListLine(const Container& c, const RowFacts& facts, int view);
std::string ListHeader(int view = 0);

// A check date past today (ISO texts compare as dates).
bool Overdue(const Container& c, const std::string& todayIso);
std::string IsoDate(const dos::Date& d);

}  // namespace stk::inventory
