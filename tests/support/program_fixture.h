#pragma once
// Helpers for tests that run the whole program.
#include <string>

#include "app/app.h"
#include "table/element_access.h"
#include "tests/support/program_harness.h"

namespace stk::test {

// The elements drawn in the cursor colour.
inline std::vector<int> CursorCells(ProgramRun& run) {
  std::vector<int> found;
  const auto& elements = run.table().elements;
  for (int e = 1; e <= kCellCount; ++e)
    if (run.Attr(CellRowOf(elements, e), CellColumnOf(elements, e) + 1) == run.app().settings.cursorColour)
      found.push_back(e);
  return found;
}

// Lines of the plain-text report from row 1 on, without trailing blanks.
inline std::vector<std::string> ReportLines(ProgramRun& run, int count) {
  std::vector<std::string> lines;
  for (int r = 1; r <= count; ++r) {
    std::string row = run.RowUtf8(r);
    row.erase(row.find_last_not_of(' ') == std::string::npos ? 0 : row.find_last_not_of(' ') + 1);
    lines.push_back(row);
  }
  return lines;
}

// Only the presence of the lexicon counts for the missing-file report.
inline void EnsureLexicon(ProgramRun& run) {
  if (run.programDir().Read("PSE_LEXI.BCT").empty()) run.programDir().Write("PSE_LEXI.BCT", "x");
}

}  // namespace stk::test
