#pragma once
// The GHS data of the substance records as the program holds them: the
// records of GHSDATEN.PSE by record number, the wording of GHSSAETZ.PSE and
// the pupils' rules of GHSRISU.PSE, read once at start-up.
#include <map>
#include <string>
#include <vector>

#include "safety/cmr.h"
#include "safety/ghs_format.h"
#include "safety/risu.h"

namespace stk::safety {

struct GhsTables {
  std::vector<GhsRecord> records;                 // 1-based [1..count]
  std::map<std::string, std::string> statements;  // code -> wording (CP437)
  std::vector<RisuRule> risu;

  // The record of substance number 1..count with its data; nullptr for a
  // number outside or a record the data do not cover yet.
  const GhsRecord* Record(int number) const;
  // The wording of a code; a combined code without wording of its own is
  // told by its parts. Empty for an unknown code.
  std::string Statement(const std::string& code) const;
  CmrMarks Cmr(int number) const;
  RisuRestriction Restriction(int number) const;
  // Every record whose H statements include the code or one of its forms
  // ("H350" finds H350 and H350i, "H360" every H360 form).
  std::vector<int> WithHazard(const std::string& code) const;
};

// Reads the three files from the program directory (ending in "/"). A
// missing file is ProgramError 53; fewer than count records or a damaged
// line is 62, its message naming the file and the line.
GhsTables LoadGhsTables(const std::string& programDirectory, int count);

}  // namespace stk::safety
