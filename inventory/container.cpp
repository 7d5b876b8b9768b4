#include "inventory/container.h"

#include <algorithm>

namespace stk::inventory {

const std::vector<std::string>& ContainerUnits() {
  static const std::vector<std::string> units = {"g", "kg", "ml", "l", "St\x81" "ck"};
  return units;
}

bool IsContainerUnit(const std::string& unit) {
  const auto& units = ContainerUnits();
  return std::find(units.begin(), units.end(), unit) != units.end();
}

std::vector<std::string> HazardSymbols(const std::string& gefahr) {
  std::vector<std::string> symbols;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) symbols.push_back(current);
    current.clear();
  };
  for (char c : gefahr) {
    if (c == ',' || c == ' ' || c == ';' || c == '/') flush();
    else current += c;
  }
  flush();
  return symbols;
}

}  // namespace stk::inventory
