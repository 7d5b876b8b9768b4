#pragma once
// CSV as German spreadsheets read it: ";" between fields, a field quoted when
// it holds ";", a quote, a line end or blanks at its ends, quotes inside
// doubled. Lines end in CR LF (the save writer adds them).
#include <string>
#include <string_view>
#include <vector>

namespace stk::inventory {

std::string CsvField(std::string_view text);
std::string CsvLine(const std::vector<std::string>& fields);

// The byte order mark that tells a spreadsheet the file is UTF-8.
inline constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace stk::inventory
