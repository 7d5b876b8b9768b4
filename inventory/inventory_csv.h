#pragma once
// INVENTAR.CSV: the register for a spreadsheet. UTF-8 with a byte order mark,
// a header row of German column names starting with "Stoff", one line per
// container; amounts with the decimal comma and dates as TT.MM.JJJJ, as a
// German spreadsheet takes them for numbers and dates.
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

inline constexpr const char* kCsvFileName = "INVENTAR.CSV";

// The lines of the file (UTF-8, the first one with the byte order mark),
// without their line ends, for containers as the file holds them
// (ContainerRepository::AllAsStored: texts in UTF-8).
std::vector<std::string> InventoryCsvLines(const std::vector<Container>& containers);

// The amount as a spreadsheet cell: all its digits, decimal comma.
std::string CsvAmount(double amount);

}  // namespace stk::inventory
