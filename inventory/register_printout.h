#pragma once
// The printed Gefahrstoffverzeichnis: pages of text with the title, the
// school's name, the date and "Seite n von m" on top, the five legal
// columns with every value wrapped over as many lines as it needs (a
// container never divided between pages), and the note that the current SDS
// decides at the foot of each page; pages are divided by form feeds. The
// section on storing together (lines of at most kPrintWidth, CP437)
// follows below the last row, on further pages where it does not fit. The text is UTF-8, as the print service
// takes it.
#include <string>
#include <vector>

#include "inventory/legal_table.h"

namespace stk::inventory {

inline constexpr int kPrintLinesPerPage = 60;  // lines of containers
inline constexpr int kPrintWidth = 79;

std::string RegisterPrintout(const std::vector<LegalRow>& rows, const std::string& school,
                             const std::string& germanDate, const std::vector<std::string>& storage = {});

}  // namespace stk::inventory
