// Fuzz target: the formula parser and the number functions on any bytes.
// The input is taken as a formula and as a number text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/formula_parser.h"
#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stk;
  static const FormulaTables tables = BuildFormulaTables();
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::string formula = input;
  const float m = ComputeMolarMass(tables, formula);
  if (!(m >= 0) || !std::isfinite(m)) std::abort();
  if (formula.size() != input.size()) std::abort();
  if (m > 0 && formula.find_first_of("[]{}") != std::string::npos) std::abort();
  // A second pass over the normalised text gives the same mass.
  std::string again = formula;
  if (ComputeMolarMass(tables, again) != m || again != formula) std::abort();

  const double v = ParseNumber(input);
  if (std::isnan(v)) std::abort();
  if (std::isfinite(v) && std::fabs(v) <= 3.4e38) {
    const float f = static_cast<float>(v);
    for (int digits : {6, 7, 9}) {
      const std::string text = FormatNumber(f, digits);
      if (text.empty() || (text[0] != ' ' && text[0] != '-')) std::abort();
      if (digits == 9 && static_cast<float>(ParseNumber(text)) != f) std::abort();
    }
  }
  return 0;
}
