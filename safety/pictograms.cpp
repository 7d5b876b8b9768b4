#include "safety/pictograms.h"

namespace stk::safety {

std::optional<std::string_view> PictogramName(std::string_view code) {
  static constexpr std::string_view kNames[] = {
      "Explodierende Bombe", "Flamme",           "Flamme über einem Kreis",
      "Gasflasche",          "Ätzwirkung",       "Totenkopf mit gekreuzten Knochen",
      "Ausrufezeichen",      "Gesundheitsgefahr", "Umwelt"};
  if (code.size() != 5 || code.substr(0, 4) != "GHS0" || code[4] < '1' || code[4] > '9')
    return std::nullopt;
  return kNames[code[4] - '1'];
}

}  // namespace stk::safety
