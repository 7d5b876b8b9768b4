#pragma once
// What the list's search finds besides a name: an H statement lists every
// record that carries it (or one of its forms), a CAS number its records.
#include <string>
#include <vector>

#include "substances/substance_data.h"

namespace stk {

struct App;

// The records a search text finds: for an H or EUH code (any case) every
// record with that statement; otherwise the first record whose name or
// synonym holds the text (as FindSubstance), or else every record with that
// CAS number. Empty when nothing is found.
std::vector<int> SearchMatches(const SubstanceData& data, const std::string& pattern);

// The CAS number of a record (after its tenth "#"), or empty.
std::string CasOfRecord(const SubstanceData& data, int record);

// A window over the list with the records found, one a row, a bar to
// choose with; Return gives the record, Esc 0.
int PickMatch(App& app, const SubstanceData& data, const std::vector<int>& records, const std::string& pattern);

}  // namespace stk
