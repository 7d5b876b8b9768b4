#include "inventory/register_printout.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::inventory {
namespace {

constexpr std::size_t kWidths[kLegalColumns] = {19, 18, 13, 13, 12};

// The lines of one row, its cells side by side.
std::vector<std::string> RowLines(const std::vector<std::string>& cells) {
  std::vector<std::vector<std::string>> wrapped;
  std::size_t height = 1;
  for (std::size_t i = 0; i < kLegalColumns; ++i) {
    wrapped.push_back(WrapText(cells[i], kWidths[i]));
    height = std::max(height, wrapped.back().size());
  }
  std::vector<std::string> lines;
  for (std::size_t l = 0; l < height; ++l) {
    std::string line;
    for (std::size_t i = 0; i < kLegalColumns; ++i) {
      std::string part = l < wrapped[i].size() ? wrapped[i][l] : "";
      if (i + 1 < kLegalColumns) part.resize(kWidths[i] + 1, ' ');
      line += part;
    }
    lines.push_back(TrimRight(line));
  }
  return lines;
}

}  // namespace

std::string RegisterPrintout(const std::vector<LegalRow>& rows, const std::string& school,
                             const std::string& germanDate, const std::vector<std::string>& storage) {
  // Rows onto pages first: the page count stands on every page.
  std::vector<std::vector<std::string>> pages(1);
  int used = 0;
  for (const auto& row : rows) {
    auto lines = RowLines(row.cells);
    const int n = static_cast<int>(lines.size());
    if (used > 0 && used + n > kPrintLinesPerPage) {
      pages.emplace_back();
      used = 0;
    }
    pages.back().insert(pages.back().end(), lines.begin(), lines.end());
    used += n;
  }
  if (rows.empty()) pages.back().push_back(Cp437("(keine Gebinde erfasst)"));
  // The storage section below the last row, on pages of its own when it
  // does not fit.
  const std::size_t tablePages = pages.size();
  if (!storage.empty() && used > 0) {
    pages.back().push_back("");
    ++used;
  }
  for (const auto& line : storage) {
    if (used >= kPrintLinesPerPage) {
      pages.emplace_back();
      used = 0;
    }
    pages.back().push_back(line);
    ++used;
  }
  // The header's long words divided where the narrow columns need it.
  const auto header = RowLines({"Bezeichnung", Cp437("Einstufung (H-Sätze, Piktogramme)"), "Mengenbereich",
                                "Arbeits- bereich", "Sicherheits- datenblatt"});
  std::string text;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) text += "\f";
    std::string title = Cp437("Gefahrstoffverzeichnis - Stand ") + germanDate;
    if (!school.empty()) title += " - " + school;
    const std::string number = "Seite " + std::to_string(p + 1) + " von " + std::to_string(pages.size());
    title.resize(std::max<std::size_t>(title.size() + 1, kPrintWidth - number.size()), ' ');
    text += Utf8FromCp437(title + number) + "\n\n";
    if (p < tablePages) {
      for (const auto& l : header) text += Utf8FromCp437(l) + "\n";
      text += Utf8FromCp437(std::string(kPrintWidth, '\xC4')) + "\n";
    }
    for (const auto& l : pages[p]) text += Utf8FromCp437(l) + "\n";
    text += "\n" + Utf8FromCp437(SdsNote()) + "\n";
  }
  return text;
}

}  // namespace stk::inventory
