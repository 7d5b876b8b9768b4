#pragma once
// Sum formulas such as [Cu(NH3)4]SO4 turned into their molar mass in g/mol.
// The parser never says where a formula is wrong: every kind of error gives 0.
#include <string>

#include "calc/formula_table.h"

namespace stk {

// The 118 symbols and masses from the program's built-in list, positions
// 1..118, and the former symbols Ku and Ha for 104 and 105.
void BuildFormulaElementTable(FormulaTables& tables);
// Digits, the six brackets, the bond signs - = and code 240, a-z and A-Z,
// and the hydrate signs * and blank and the middle dots FAh and F9h.
void BuildFormulaCharacterSet(FormulaTables& tables);
// Derives the lookup index and the allowed-byte table from elements and
// characterSet; call again after changing either.
void IndexFormulaTables(FormulaTables& tables);
// All three: the tables the calculator parses with.
FormulaTables BuildFormulaTables();

// The molar mass of the formula, or 0 when it is not a formula this parser
// accepts. When every character is allowed, the square and curly brackets of
// the caller's text are turned into round ones (the caller sees that).
// A hydrate sign (*, the middle dot, a blank or a dash before a number)
// starts a part whose atoms count as often as the number after the sign
// says: CuSO4*5H2O. Unbalanced brackets, and nested bracket counts whose
// product passes 32767, are rejected (0).
float ComputeMolarMass(const FormulaTables& tables, std::string& formula);

// The first table position whose symbol is exactly token, or the position a
// former symbol stands for; 0 for none.
int LookUpElementSymbol(const FormulaTables& tables, const std::string& token);

// The count written at 1-based position start: 1 when no digit stands there,
// 0 when it is invalid (0, or more than three digits).
int ReadAtomCount(const std::string& formula, int start);

// The 1-based position of the ")" that closes the "(" at openPos, or the
// formula length + 1 when it is never closed.
int FindMatchingBracket(const std::string& formula, int openPos);

}  // namespace stk
