#include "tools/datagen/settings_source.h"

#include <sstream>

#include "tools/datagen/source_text.h"

namespace stk::datagen {

std::string ReadSettingsSource(const std::string& path) {
  std::string record;
  for (const auto& line : ReadSourceLines(path)) {
    std::string t = Trim(line.text);
    if (t.empty() || t[0] == '#') continue;
    std::istringstream in(t);
    std::string position, value;
    in >> position >> value;
    try {
      if (std::stoi(position) != static_cast<int>(record.size()) + 1) {
        throw std::invalid_argument("positions must run 1 to 23 in order");
      }
      int v = ParseByteValue(value);
      if (v == 13 || v == 26) throw std::invalid_argument("13 and 26 cannot stand in a text line");
      if (record.size() + 1 == 8 && (v < 1 || v > 5)) throw std::invalid_argument("help scheme must be 1..5");
      record += static_cast<char>(v);
    } catch (const std::invalid_argument& e) {
      throw SourceError(path, line.number, e.what());
    }
  }
  if (record.size() != kSettingsLength) throw SourceError(path, 0, "expected 23 positions");
  return record;
}

}  // namespace stk::datagen
