#pragma once
// What a container takes from the substance records of SECURITY.PSE: the
// record whose name it carries, its hazard symbols, its CAS number (the
// eleventh field, when the records carry one) and whether it is classified
// carcinogenic (K1 or K2).
#include <optional>
#include <string>

#include "substances/substance_data.h"
#include "inventory/container.h"

namespace stk::inventory {

// The record (1..239) whose name equals the text, case ignored (umlauts too)
// and blanks at the ends aside; nullopt when none does.
std::optional<int> RecordNamed(const SubstanceData& data, const std::string& name);

// Field j of a record line without changing the line; empty when it is not there.
std::string RecordField(const SubstanceData& data, int record, int j);
// The CAS number after the tenth "#", or nullopt.
std::optional<std::string> RecordCas(const SubstanceData& data, int record);
// "K1" or "K2" when the record says so, else empty.
std::string CarcinogenicCategory(const SubstanceData& data, std::optional<long long> record);

// Links c to the record its name names (stoff_nr, symbols, CAS), or unlinks
// it when the name names none; an unlinked container keeps no values of a
// record it was linked to before.
void LinkToRecord(const SubstanceData& data, Container& c);

}  // namespace stk::inventory
