#pragma once
// CMR marks of a record, from its hazard classes: carcinogenic (C),
// mutagenic (M) and toxic to reproduction (R), each "1A", "1B", "2" or
// nothing. The effects on or via lactation count apart.
#include <string>
#include <vector>

namespace stk::safety {

struct CmrMarks {
  std::string carcinogenic, mutagenic, reproductive;  // "1A", "1B", "2" or ""
  bool lactation = false;                            // "Lact."

  bool Any() const { return !carcinogenic.empty() || !mutagenic.empty() || !reproductive.empty(); }
  // Category 1A or 1B in any of the three.
  bool Category1() const;
};

CmrMarks CmrOf(const std::vector<std::string>& classes);

// "C 1B  M 2  R -"; "-" for none of the three.
std::string CmrText(const CmrMarks& marks);

}  // namespace stk::safety
