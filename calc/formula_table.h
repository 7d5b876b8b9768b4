#pragma once
// The formula parser's own element table (symbol and single-precision mass of
// 105 elements) and the characters a formula may hold.
#include <string>
#include <vector>

namespace stk {

struct FormulaElement {
  std::string symbol;
  float mass = 0;
};

struct FormulaTables {
  std::vector<FormulaElement> elements;  // FormulaElementTable, 1-based [1..105]
  std::string characterSet;              // FormulaCharacterSet, CP437
};

struct CalculatorTexts {
  std::vector<std::string> labels;  // CalculatorLabels, 1-based [1..8]
};

}  // namespace stk
