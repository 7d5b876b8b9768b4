#include "tools/datagen/formula_masses.h"

#include <algorithm>
#include <stdexcept>

#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

}  // namespace

std::string TwoDecimalMass(const std::string& cardMass) {
  std::string text = cardMass;
  if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  auto point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  if (!AllDigits(whole) || (point != std::string::npos && !AllDigits(fraction)))
    throw std::invalid_argument("mass \"" + cardMass + "\" is not a number");
  fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
  // Hundredths as one integer, so the rounding is done on the digits shown
  // and not on a binary approximation of them.
  long hundredths = std::stol(whole) * 100 + std::stol(fraction.substr(0, 2));
  if (fraction[2] >= '5') ++hundredths;
  std::string cents = std::to_string(hundredths % 100);
  if (cents.size() < 2) cents.insert(cents.begin(), '0');
  return std::to_string(hundredths / 100) + "." + cents;
}

std::string FormulaMassList(const std::vector<ElementRow>& rows) {
  std::string out = "// Made by stk_datagen from data/elements/elements.txt; do not edit.\n";
  std::string line;
  for (std::size_t n = 1; n < rows.size(); ++n) {
    line += rows[n].symbol + ", " + TwoDecimalMass(rows[n].fields[4]) + ", ";
    if (n % 10 == 0) {
      out += "\"" + line + "\"\n";
      line.clear();
    }
  }
  out += "\"" + line + "##, 0\"\n";
  return out;
}

void WriteFormulaMasses(const std::string& sourceFile, const std::string& outFile) {
  auto rows = ReadElementSource(sourceFile);
  std::string list;
  try {
    list = FormulaMassList(rows);
  } catch (const std::invalid_argument& e) {
    throw SourceError(sourceFile, 0, e.what());
  }
  WriteBinaryFile(outFile, list);
}

}  // namespace stk::datagen
