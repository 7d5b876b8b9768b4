#include "inventory/container.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/field_text.h"

namespace stk::inventory {

const std::vector<std::string>& ContainerUnits() {
  static const std::vector<std::string> units = {"g", "kg", "ml", "l", "St\x81" "ck"};
  return units;
}

bool IsContainerUnit(const std::string& unit) {
  const auto& units = ContainerUnits();
  return std::find(units.begin(), units.end(), unit) != units.end();
}

const std::vector<std::string>& StorageClasses() {
  static const std::vector<std::string> classes = {
      "1",    "2A",   "2B",   "3",    "4.1A", "4.1B", "4.2",  "4.3",  "5.1A", "5.1B", "5.1C", "5.2",
      "6.1A", "6.1B", "6.1C", "6.1D", "6.2",  "7",    "8A",   "8B",   "10",   "11",   "12",   "13"};
  return classes;
}

std::optional<std::string> StorageClassOf(const std::string& text) {
  const std::string wanted = UpperCp437(Trim(text));
  for (const auto& c : StorageClasses())
    if (c == wanted) return c;
  return std::nullopt;
}

std::optional<Concentration> ConcentrationOf(const std::string& text) {
  std::string t = Trim(text);
  Concentration c;
  auto endsWith = [&](const std::string& tail) {
    if (t.size() < tail.size() || UpperCp437(t.substr(t.size() - tail.size())) != UpperCp437(tail)) return false;
    t.erase(t.size() - tail.size());
    return true;
  };
  if (endsWith("mol/l")) c.molar = true;
  else if (!endsWith("%")) return std::nullopt;
  auto value = AmountOf(t);
  if (!value || (!c.molar && *value > 100)) return std::nullopt;
  c.value = *value;
  return c;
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
