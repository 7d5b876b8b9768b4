#pragma once
// The Gefahrstoffverzeichnis as a table: for every container the five legal
// columns (Bezeichnung, Einstufung, Mengenbereich, Arbeitsbereich,
// Sicherheitsdatenblatt), whole; the printout and the PDF wrap them into
// their column widths and cut nothing.
#include <string>
#include <vector>

#include "inventory/container.h"
#include "inventory/register_view.h"

namespace stk::inventory {

inline constexpr int kLegalColumns = 5;

struct LegalRow {
  std::vector<std::string> cells;  // CP437, kLegalColumns of them
};

std::vector<std::string> LegalHeader();  // CP437
LegalRow LegalRowOf(const Container& c, const RowFacts& facts);

// The note every page carries (CP437).
std::string SdsNote();

// The text broken at blanks into lines of at most width characters; a word
// longer than the width is divided after a hyphen, else where the line
// ends. Never empty: at least one line.
std::vector<std::string> WrapText(const std::string& text, std::size_t width);
// The same, the first line after indent and the further ones after indent
// and hanging blanks more, every line at most width long with its blanks.
std::vector<std::string> WrapHanging(const std::string& text, std::size_t width, const std::string& indent,
                                     std::size_t hanging);

}  // namespace stk::inventory
