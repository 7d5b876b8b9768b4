#pragma once
// CSV as German spreadsheets read it: ";" between fields, a field quoted when
// it holds ";", a quote, a line end or blanks at its ends, quotes inside
// doubled. Lines end in CR LF (the save writer adds them).
#include <string>
#include <string_view>
#include <vector>

namespace stk::inventory {

// The field quoted where a spreadsheet would split it.
std::string CsvField(std::string_view text);

// A text cell that a spreadsheet must never run as a formula: one starting
// with "=", "+", "-", "@", Tab or CR gets a leading apostrophe and quotes, as
// OWASP advises against CSV injection. Other texts as CsvField.
std::string CsvTextField(std::string_view text);

// One cell of a line: a text (from the file, typed by someone) or a number
// this program wrote, which stays a number for the spreadsheet.
struct CsvCell {
  CsvCell(std::string t) : text(std::move(t)) {}
  CsvCell(const char* t) : text(t) {}
  static CsvCell Number(std::string digits) {
    CsvCell cell(std::move(digits));
    cell.number = true;
    return cell;
  }
  std::string text;
  bool number = false;
};
std::string CsvLine(const std::vector<CsvCell>& cells);

// The byte order mark that tells a spreadsheet the file is UTF-8.
inline constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace stk::inventory
