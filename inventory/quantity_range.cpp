#include "inventory/quantity_range.h"

#include "core/cp437.h"

namespace stk::inventory {

std::optional<Quantity> TotalQuantity(const Container& c) {
  if (!c.menge) return std::nullopt;
  const double total = *c.menge * static_cast<double>(c.anzahl);
  if (c.einheit == "g") return Quantity{total / 1000, false};
  if (c.einheit == "kg") return Quantity{total, false};
  if (c.einheit == "ml") return Quantity{total / 1000, true};
  if (c.einheit == "l") return Quantity{total, true};
  return std::nullopt;
}

std::string QuantityRange(const Container& c) {
  if (!c.menge) return {};
  const auto q = TotalQuantity(c);
  if (!q) {
    if (*c.menge * static_cast<double>(c.anzahl) > 1e15) return Cp437("zu groß");
    return std::to_string(static_cast<long long>(*c.menge * static_cast<double>(c.anzahl))) + Cp437(" Stück");
  }
  const std::string unit = q->litres ? " l" : " kg";
  if (q->value < 1) return "< 1" + unit;
  if (q->value < 10) return "1-10" + unit;
  if (q->value < 100) return "10-100" + unit;
  if (q->value < 1000) return "100-1000" + unit;
  return "> 1000" + unit;
}

}  // namespace stk::inventory
