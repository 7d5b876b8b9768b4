#include "safety/storage_table.h"

#include <algorithm>

namespace stk::safety {

TogetherRule RuleOfCell(char symbol) {
  if (symbol == '+') return {};
  if (symbol == '-') return {Together::Separate, 0};
  return {Together::Restricted, symbol - '0'};
}

std::optional<std::size_t> StorageTable::IndexOf(std::string_view storageClass) const {
  const auto it = std::find(classes.begin(), classes.end(), storageClass);
  if (it == classes.end()) return std::nullopt;
  return static_cast<std::size_t>(it - classes.begin());
}

std::optional<TogetherRule> StorageTable::Rule(std::string_view a, std::string_view b) const {
  const auto i = IndexOf(a), j = IndexOf(b);
  if (!i || !j) return std::nullopt;
  return RuleOfCell(Cell(*i, *j));
}

}  // namespace stk::safety
