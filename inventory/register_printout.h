#pragma once
// The printed register: pages of text with a title, the date and "Seite n
// von m" on top, the column header and one line per container; pages are
// divided by form feeds. The text is UTF-8, as the print service takes it.
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

inline constexpr int kPrintLinesPerPage = 60;  // lines of containers

// carcinogenic[i] is the mark of containers[i] ("K1", "K2" or "").
std::string RegisterPrintout(const std::vector<Container>& containers,
                             const std::vector<std::string>& carcinogenic, const std::string& germanDate);

}  // namespace stk::inventory
