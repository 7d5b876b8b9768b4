#include "inventory/csv_writer.h"

namespace stk::inventory {
namespace {

std::string Quoted(std::string_view prefix, std::string_view text) {
  std::string out = "\"" + std::string(prefix);
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string CsvField(std::string_view text) {
  const bool quote = text.find_first_of(";\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  return quote ? Quoted("", text) : std::string(text);
}

std::string CsvTextField(std::string_view text) {
  const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  return formula ? Quoted("'", text) : CsvField(text);
}

std::string CsvLine(const std::vector<CsvCell>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ';';
    line += cells[i].number ? CsvField(cells[i].text) : CsvTextField(cells[i].text);
  }
  return line;
}

}  // namespace stk::inventory
