#pragma once
// The table of storing together by storage class (LGK): for each pair of
// classes whether they may share a store, must be stored apart, or only
// under one of the table's numbered conditions.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stk::safety {

// 1, 2A, 2B, 3, 4.1A ... 8B, 10, 11, 12, 13.
inline constexpr int kStorageTableClasses = 24;

enum class Together { Allowed, Separate, Restricted };

struct TogetherRule {
  Together kind = Together::Allowed;
  int condition = 0;  // 1..8 for Restricted
  bool operator==(const TogetherRule&) const = default;
};

struct StorageTable {
  std::string source;                       // CP437
  std::vector<std::string> classes;         // in the table's order
  std::vector<std::string> rows;            // one cell symbol per class: + - 1..8
  std::map<int, std::string> conditions;    // number -> wording (CP437)

  // The rule for two classes; nullopt when one is not in the table.
  std::optional<TogetherRule> Rule(std::string_view a, std::string_view b) const;
  // The cell's symbol for two classes of the table ('+', '-', '1'..'8').
  char Cell(std::size_t row, std::size_t column) const { return rows[row][column]; }
  std::optional<std::size_t> IndexOf(std::string_view storageClass) const;
};

// The rule a cell's symbol stands for.
TogetherRule RuleOfCell(char symbol);

}  // namespace stk::safety
