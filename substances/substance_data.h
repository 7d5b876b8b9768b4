#pragma once
// The 239 substance records as read from SECURITY.PSE, the list lines built
// from them and the card labels, and their GHS data. Each program that shows
// substances owns one (STOFFKIT's Workbench, the register's program run) and
// hands it to the screens that read it.
#include <string>
#include <vector>

#include "app/substance_format.h"
#include "safety/ghs_tables.h"

namespace stk {

struct SubstanceData {
  std::vector<std::string> table;      // SubstanceTable, 1-based [1..239]
  std::vector<std::string> listLines;  // SubstanceListLines, 1-based
  std::vector<std::string> labels;     // SubstanceLabels, 1-based [1..10]
  safety::GhsTables ghs;               // today's classification, by record number
  std::vector<std::string> shippedTable;  // as shipped, before the user's saved edits
};

}  // namespace stk
