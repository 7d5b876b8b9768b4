#pragma once
// The factor texts of the energy (0) and pressure (1) converter:
// factor[t][i][j] for given unit i and target unit j, both 1..6.
#include <string>

namespace stk {

struct ConversionTable {
  std::string factor[2][7][7];
};

}  // namespace stk
