#include "calc/formula_parser.h"

#include "core/plain_double.h"

#include <string_view>

namespace stk {
namespace {

// Symbol and atomic mass, alternating; the pair "##", 0 closes the list.
// Made at build time from the element table of the cards, each mass rounded
// to two decimals.
constexpr std::string_view kElementList =
#include "calc/formula_masses.inc"
    ;

// Former symbol and the current one it stands for: Kurtschatovium and Hahnium
// were the names of 104 and 105 in many books and in formulas users keep.
constexpr std::string_view kFormerSymbols = "Ku, Rf, Ha, Db, ##, ##";

constexpr unsigned char kTripleBond = 240;  // the CP437 triple-bond sign

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The next comma-separated item of the list, blanks around it removed.
std::string_view NextItem(std::string_view& rest) {
  auto comma = rest.find(',');
  std::string_view item = rest.substr(0, comma);
  rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  return Trim(item);
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Index slot of a one- or two-letter token, or -1 when it cannot be a symbol.
int SymbolSlot(unsigned char first, int second) {
  if (!IsUpper(first)) return -1;
  int lower = 0;
  if (second >= 0) {
    if (!IsLower(static_cast<unsigned char>(second))) return -1;
    lower = second - 'a' + 1;
  }
  return (first - 'A') * 27 + lower;
}

int LinearLookUp(const FormulaTables& tables, std::string_view token) {
  for (std::size_t i = 1; i < tables.elements.size(); ++i)
    if (tables.elements[i].symbol == token) return static_cast<int>(i);
  for (const FormerSymbol& f : tables.formerSymbols)
    if (f.symbol == token) return f.position;
  return 0;
}

// The count at 0-based index i of the text: 1 without digits, 0 if invalid.
int CountAt(const std::string& f, std::size_t i) {
  int count = 1, digits = 0;
  while (i < f.size() && IsDigit(static_cast<unsigned char>(f[i]))) {
    if (++digits > 3) return 0;
    count = (digits == 1 ? 0 : count * 10) + (f[i] - '0');
    ++i;
  }
  return count;
}

// 0-based index of the ")" closing the "(" at open, or f.size() when none.
std::size_t MatchAt(const std::string& f, std::size_t open) {
  int depth = 0;
  std::size_t p = open + 1;
  for (; p < f.size(); ++p) {
    if (f[p] == '(') {
      ++depth;
    } else if (f[p] == ')') {
      if (depth == 0) break;
      --depth;
    }
  }
  return p;
}

// The signs between the parts of a hydrate: CuSO4*5H2O, the CP437 middle
// dots FAh and F9h, and a blank (CuSO4 5H2O). A dash before a number is one
// too; before anything else it is a single bond.
bool IsHydrateSign(unsigned char c) { return c == '*' || c == 0xFA || c == 0xF9 || c == ' '; }

}  // namespace

void BuildFormulaElementTable(FormulaTables& tables) {
  tables.elements.assign(1, FormulaElement{});
  std::string_view rest = kElementList;
  while (!rest.empty()) {
    std::string_view symbol = NextItem(rest);
    std::string_view mass = NextItem(rest);
    if (symbol == "##") break;
    FormulaElement e;
    e.symbol = std::string(symbol);
    e.mass = ReadPlainDouble(mass).value;
    tables.elements.push_back(std::move(e));
  }
  tables.formerSymbols.clear();
  rest = kFormerSymbols;
  while (!rest.empty()) {
    std::string_view former = NextItem(rest);
    std::string_view current = NextItem(rest);
    if (former == "##") break;
    tables.formerSymbols.push_back({std::string(former), LinearLookUp(tables, current)});
  }
  IndexFormulaTables(tables);
}

void BuildFormulaCharacterSet(FormulaTables& tables) {
  std::string set = "0123456789{[()]}-=";
  set += static_cast<char>(kTripleBond);
  set += "* ";
  set += static_cast<char>(0xFA);
  set += static_cast<char>(0xF9);
  for (char c = 'a'; c <= 'z'; ++c) set += c;
  for (char c = 'A'; c <= 'Z'; ++c) set += c;
  tables.characterSet = set;
  IndexFormulaTables(tables);
}

void IndexFormulaTables(FormulaTables& tables) {
  tables.symbolIndex.fill(0);
  // Filled backwards so that the first match wins, as in the plain search;
  // a current symbol wins over a former one of the same letters.
  auto enter = [&](const std::string& s, int position) {
    int slot = -1;
    if (s.size() == 1) slot = SymbolSlot(static_cast<unsigned char>(s[0]), -1);
    if (s.size() == 2) slot = SymbolSlot(static_cast<unsigned char>(s[0]), static_cast<unsigned char>(s[1]));
    if (slot >= 0 && position >= 1 && position <= 255) tables.symbolIndex[slot] = static_cast<std::uint8_t>(position);
  };
  for (auto f = tables.formerSymbols.rbegin(); f != tables.formerSymbols.rend(); ++f) enter(f->symbol, f->position);
  for (std::size_t i = tables.elements.size(); i-- > 1;) enter(tables.elements[i].symbol, static_cast<int>(i));
  tables.allowed.fill(false);
  for (char c : tables.characterSet) tables.allowed[static_cast<unsigned char>(c)] = true;
  tables.indexed = true;
}

FormulaTables BuildFormulaTables() {
  FormulaTables t;
  BuildFormulaElementTable(t);
  BuildFormulaCharacterSet(t);
  return t;
}

int LookUpElementSymbol(const FormulaTables& tables, const std::string& token) {
  if (tables.indexed && (token.size() == 1 || token.size() == 2)) {
    int slot = SymbolSlot(static_cast<unsigned char>(token[0]),
                          token.size() == 2 ? static_cast<unsigned char>(token[1]) : -1);
    // Every symbol of the table has an upper-case letter and maybe a lower-case
    // one; a token of another shape matches none of them.
    return slot < 0 ? LinearLookUp(tables, token) : tables.symbolIndex[slot];
  }
  return LinearLookUp(tables, token);
}

int ReadAtomCount(const std::string& formula, int start) {
  if (start < 1) return 1;
  return CountAt(formula, static_cast<std::size_t>(start - 1));
}

int FindMatchingBracket(const std::string& formula, int openPos) {
  return static_cast<int>(MatchAt(formula, static_cast<std::size_t>(openPos - 1))) + 1;
}

float ComputeMolarMass(const FormulaTables& tables, std::string& formula) {
  if (!tables.indexed) {
    FormulaTables indexed = tables;
    IndexFormulaTables(indexed);
    return ComputeMolarMass(indexed, formula);
  }
  if (formula.empty()) return 0;
  for (char c : formula)
    if (!tables.allowed[static_cast<unsigned char>(c)]) return 0;
  for (char& c : formula) {
    if (c == '[' || c == '{') c = '(';
    if (c == ']' || c == '}') c = ')';
  }

  const std::size_t n = formula.size();
  // The product of the counts of the open brackets. It is a 16-bit quantity;
  // a formula that would carry it past 32767 is refused instead of wrapping.
  int multiplier = 1;
  int depth = 0;
  // The coefficient of the part after a hydrate sign (CuSO4*5H2O): 5 for
  // every atom of that part.
  int partCount = 1;
  bool partEmpty = true;  // nothing counted since the start or the last sign
  float total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    auto c = static_cast<unsigned char>(formula[i]);
    const bool digitNext = i + 1 < n && IsDigit(static_cast<unsigned char>(formula[i + 1]));
    if (IsHydrateSign(c) || (c == '-' && digitNext)) {
      // Only between two complete parts; a blank or a dash needs its number.
      if (depth > 0 || partEmpty || i + 1 == n) return 0;
      if ((c == ' ' || c == '-') && !digitNext) return 0;
      partCount = CountAt(formula, i + 1);
      if (partCount == 0) return 0;
      while (i + 1 < n && IsDigit(static_cast<unsigned char>(formula[i + 1]))) ++i;
      partEmpty = true;
      continue;
    }
    int second = -1;
    if (i + 1 < n && IsLower(static_cast<unsigned char>(formula[i + 1]))) {
      second = static_cast<unsigned char>(formula[i + 1]);
      ++i;
    }
    int element = 0;
    int slot = SymbolSlot(c, second);
    if (slot >= 0) {
      element = tables.symbolIndex[slot];
    } else if (second >= 0 || !(IsDigit(c) || c == '(' || c == ')' || c == '-' || c == '=' ||
                                c == kTripleBond)) {
      std::string token(1, static_cast<char>(c));
      if (second >= 0) token += static_cast<char>(second);
      element = LinearLookUp(tables, token);
    }
    if (element > 0) {
      int count = CountAt(formula, i + 1);
      if (count == 0) return 0;
      total = static_cast<float>(static_cast<double>(total) + static_cast<double>(count) *
                                                                  tables.elements[element].mass * multiplier *
                                                                  partCount);
      partEmpty = false;
      continue;
    }
    if (second >= 0) return 0;  // a two-letter token that is no symbol
    if (IsDigit(c) || c == '-' || c == '=' || c == kTripleBond) continue;
    if (c == '(') {
      std::size_t close = MatchAt(formula, i);
      if (close == n) return 0;  // never closed
      int count = CountAt(formula, close + 1);
      if (count == 0) return 0;
      multiplier *= count;
      if (multiplier > 32767) return 0;
      ++depth;
    } else if (c == ')') {
      if (depth == 0) return 0;  // closes nothing
      // The count read at the matching "(", so the division is exact.
      multiplier /= CountAt(formula, i + 1);
      --depth;
    } else {
      return 0;
    }
  }
  if (partEmpty) return 0;  // "CuSO4*5" or a formula of brackets alone
  return total;
}

}  // namespace stk
