#pragma once
// The formula parser's own element table (symbol and single-precision mass of
// 105 elements) and the characters a formula may hold.
#include <array>
#include <cstdint>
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

  // Derived from the two above by IndexFormulaTables (the builders call it):
  // the first table position of every symbol of the form "X" or "Xy", and
  // which bytes the character set holds. The parser runs on these.
  std::array<std::uint8_t, 26 * 27> symbolIndex{};  // [upper * 27 + (lower + 1 or 0)]
  std::array<bool, 256> allowed{};
  bool indexed = false;
};

struct CalculatorTexts {
  std::vector<std::string> labels;  // CalculatorLabels, 1-based [1..8]
};

}  // namespace stk
