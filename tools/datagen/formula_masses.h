#pragma once
// The calculator's built-in list of symbols and masses, made from the same
// element table as the cards, so that card and calculator cannot disagree.
#include <string>
#include <vector>

#include "tools/datagen/element_source.h"

namespace stk::datagen {

// A card mass ("63.546", "[267]") as the calculator carries it: rounded to
// two decimals, half up, on the decimal digits themselves ("63.55",
// "267.00"). Throws std::invalid_argument for a text that is no mass.
std::string TwoDecimalMass(const std::string& cardMass);

// The list as the parser reads it, "H, 1.01, He, 4.00, ..., ##, 0", written
// as C++ string literals (one line per ten elements) for an #include.
std::string FormulaMassList(const std::vector<ElementRow>& rows);

// Reads SOURCE_FILE (elements.txt) and writes the list into outFile.
void WriteFormulaMasses(const std::string& sourceFile, const std::string& outFile);

}  // namespace stk::datagen
