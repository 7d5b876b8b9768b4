#pragma once
// The Mengenbereich of the register: the amount of a container line
// (amount times count) as the range the law asks for, "< 1 kg", "1-10 kg",
// "10-100 kg", "100-1000 kg", "> 1000 kg" (litres alike); pieces are
// counted. Empty when the amount is missing.
#include <optional>
#include <string>

#include "inventory/container.h"

namespace stk::inventory {

// The total in kg (g, kg) or l (ml, l); nullopt without an amount or for pieces.
struct Quantity {
  double value = 0;
  bool litres = false;
};
std::optional<Quantity> TotalQuantity(const Container& c);

std::string QuantityRange(const Container& c);  // CP437

}  // namespace stk::inventory
