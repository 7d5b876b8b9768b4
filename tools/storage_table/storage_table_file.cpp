#include "tools/storage_table/storage_table_file.h"

#include <sstream>
#include <stdexcept>

#include "core/cp437.h"
#include "safety/storage_table_format.h"

namespace stk {
namespace {

// The text line by line in CP437 (the line ends are no characters of it);
// a character without a CP437 code is refused, not turned into "?".
std::string Cp437Lines(const std::string& utf8) {
  std::string out;
  std::istringstream in(utf8);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string cp437 = Cp437(line);
    if (Utf8FromCp437(cp437) != line)
      throw std::invalid_argument("Zeile " + std::to_string(n) + ": ein Zeichen ohne CP437-Code");
    out += cp437 + "\n";
  }
  return out;
}

}  // namespace

std::string BuildStorageTableFile(const std::string& utf8Source) {
  return safety::FormatStorageTable(safety::ParseStorageTable(Cp437Lines(utf8Source)));
}

}  // namespace stk
