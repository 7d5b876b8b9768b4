#pragma once
// The formula parser's own element table (symbol and single-precision mass of
// the 118 elements, and the former symbols users still type) and the
// characters a formula may hold.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stk {

struct FormulaElement {
  std::string symbol;
  float mass = 0;
};

// A symbol of an earlier name, read as the element at position.
struct FormerSymbol {
  std::string symbol;
  int position = 0;
};

struct FormulaTables {
  std::vector<FormulaElement> elements;  // FormulaElementTable, 1-based [1..118]
  std::vector<FormerSymbol> formerSymbols;  // Ku and Ha, for Rf and Db
  std::string characterSet;              // FormulaCharacterSet, CP437

  // Derived from the two above by IndexFormulaTables (the builders call it):
  // the first table position of every symbol of the form "X" or "Xy", and
  // which bytes the character set holds. The parser runs on these.
  std::array<std::uint8_t, 26 * 27> symbolIndex{};  // [upper * 27 + (lower + 1 or 0)]
  std::array<bool, 256> allowed{};
  bool indexed = false;
};

}  // namespace stk
