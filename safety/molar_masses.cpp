#include "safety/molar_masses.h"

#include <algorithm>
#include <iterator>

namespace stk::safety {
namespace {

struct MolarMass {
  std::string_view cas, formula;
  double gPerMol;
};

// Summed from the formula with the atomic weights of the element table
// (IUPAC/CIAAW 2021, data/elements/elements.txt); see data/README.md.
// Ammonia solution is counted as NH3, as its concentration is given.
constexpr MolarMass kMasses[] = {
    {"50-00-0", "CH2O", 30.026},     {"64-18-6", "CH2O2", 46.025},    {"64-19-7", "C2H4O2", 60.052},
    {"67-56-1", "CH4O", 32.042},     {"79-09-4", "C3H6O2", 74.079},   {"79-10-7", "C3H4O2", 72.063},
    {"108-95-2", "C6H6O", 94.113},   {"109-99-9", "C4H8O", 72.107},   {"1310-58-3", "KOH", 56.105},
    {"1310-73-2", "NaOH", 39.997},   {"1336-21-6", "NH3", 17.031},    {"7601-90-3", "HClO4", 100.454},
    {"7647-01-0", "HCl", 36.458},    {"7664-38-2", "H3PO4", 97.994},  {"7664-39-3", "HF", 20.006},
    {"7664-93-9", "H2SO4", 98.072},  {"7697-37-2", "HNO3", 63.012},   {"7722-84-1", "H2O2", 34.014},
};

}  // namespace

std::optional<double> MolarMassOf(std::string_view cas) {
  const auto it = std::find_if(std::begin(kMasses), std::end(kMasses), [&](const MolarMass& m) { return m.cas == cas; });
  if (it == std::end(kMasses)) return std::nullopt;
  return it->gPerMol;
}

}  // namespace stk::safety
