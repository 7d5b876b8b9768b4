#pragma once
// The completeness check of the register: for every container in stock,
// what the legal list still lacks (amount, room, SDS reference), a
// container neither linked to a substance record nor classified by hand,
// an SDS older than the set number of years, a check date past, and no
// review in the last 12 months.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

enum class Gap { MissingField, Unclassified, OldSds, CheckPast, NotReviewed };
inline constexpr int kGapKinds = 5;

// "Pflichtangabe fehlt" ... (CP437), for the counts.
std::string GapName(Gap gap);

struct Finding {
  long long id = 0;
  Gap gap = Gap::MissingField;
  std::string text;  // CP437: "Aceton (B 1/S 1): SDB-Angabe fehlt"
};

struct CheckReport {
  std::array<int, kGapKinds> counts{};
  std::vector<Finding> findings;  // in the containers' order
  int Count(Gap gap) const { return counts[static_cast<std::size_t>(gap)]; }
};

// A container counts as classified by hand or, when linked, when
// linkedClassified says its substance record is.
CheckReport CheckRegister(const std::vector<Container>& containers, const std::string& todayIso, int sdsYears,
                          const std::function<bool(const Container&)>& linkedClassified);

// todayIso moved back by whole years ("2024-06-15", 5 -> "2019-06-15").
std::string YearsBefore(const std::string& todayIso, int years);

// The report as lines (CP437): the counts, then one line a finding.
std::vector<std::string> CheckLines(const CheckReport& report);

}  // namespace stk::inventory
