#include "tools/datagen/settings_source.h"


#include <sstream>

#include "app/settings_format.h"
#include "core/fields.h"
#include "tools/datagen/source_text.h"

namespace stk::datagen {

std::string ReadSettingsSource(const std::string& path) {
  std::string record;
  for (const auto& line : ReadSourceLines(path)) {
    std::string t = TrimSpace(line.text);
    if (t.empty() || t[0] == '#') continue;
    std::istringstream in(t);
    std::string position, value;
    in >> position >> value;
    try {
      if (record.size() == kSettingCount) throw std::invalid_argument("more than " + std::to_string(kSettingCount) + " positions");
      if (std::stoi(position) != static_cast<int>(record.size()) + 1) {
        throw std::invalid_argument("positions must run 1 to " + std::to_string(kSettingCount) + " in order");
      }
      int v = ParseByteValue(value);
      const std::string fault = SettingValueFault(static_cast<int>(record.size()) + 1, v);
      if (!fault.empty()) throw std::invalid_argument(fault);
      record += static_cast<char>(v);
    } catch (const std::invalid_argument& e) {
      throw SourceError(path, line.number, e.what());
    }
  }
  if (record.size() != kSettingCount) throw SourceError(path, 0, "expected " + std::to_string(kSettingCount) + " positions");
  return record;
}

}  // namespace stk::datagen
