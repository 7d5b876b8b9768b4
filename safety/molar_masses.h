#pragma once
// The molar mass of what is dissolved, for the records whose classification
// follows specific concentration limits: a concentration in mol/l becomes a
// mass fraction only through it. The substance records carry no formula, so
// the masses stand here by CAS number (the table's source: molar_masses.cpp).
#include <optional>
#include <string_view>

namespace stk::safety {

// g/mol; nullopt for a CAS number the table does not hold.
std::optional<double> MolarMassOf(std::string_view cas);

}  // namespace stk::safety
