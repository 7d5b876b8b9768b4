// Fuzz target: the inventory's CSV writer. The input is cut at 0x1F into
// cells (a first byte 'N' makes a cell a number); the line must read back
// cell for cell as a spreadsheet reads it, and no text cell may reach the
// spreadsheet starting with a character that makes it a formula.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/csv_writer.h"

namespace {

// One record read the way a spreadsheet does; false when the quoting is broken.
bool ReadCsvLine(const std::string& line, std::vector<std::string>& fields, std::vector<bool>& quoted) {
  fields.assign(1, std::string());
  quoted.assign(1, false);
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += '"', ++i;
      else if (c == '"') inQuotes = false;
      else fields.back() += c;
    } else if (c == '"') {
      if (!fields.back().empty()) return false;  // a quote inside an unquoted field
      inQuotes = quoted.back() = true;
    } else if (c == ';') {
      fields.emplace_back();
      quoted.push_back(false);
    } else if (c == '\r' || c == '\n') {
      return false;  // a line end outside quotes splits the record
    } else {
      fields.back() += c;
    }
  }
  return !inQuotes;
}

bool StartsAFormula(std::string_view s) {
  return !s.empty() && std::string_view("=+-@\t\r").find(s.front()) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stk::inventory;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<CsvCell> cells;
  std::size_t pos = 0;
  for (;;) {
    std::size_t end = input.find('\x1f', pos);
    std::string cell = input.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (!cell.empty() && cell[0] == 'N') cells.push_back(CsvCell::Number(cell.substr(1)));
    else cells.emplace_back(cell);
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  const std::string line = CsvLine(cells);
  std::vector<std::string> fields;
  std::vector<bool> quoted;
  if (!ReadCsvLine(line, fields, quoted) || fields.size() != cells.size()) std::abort();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CsvCell& c = cells[i];
    if (c.number) {
      if (fields[i] != c.text) std::abort();
      continue;
    }
    const bool marked = StartsAFormula(c.text);
    if (fields[i] != (marked ? "'" + c.text : c.text)) std::abort();
    if (StartsAFormula(fields[i])) std::abort();
    if (marked && !quoted[i]) std::abort();
  }
  return 0;
}
