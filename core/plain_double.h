#pragma once
// Reads a number in the plain C form ("-12.5e3"), whatever the locale says:
// the program's number input has its own rules and must not follow LC_NUMERIC.
#include <string_view>

namespace stk {

struct PlainDouble {
  double value = 0;
  bool outOfRange = false;  // the value is left at 0 then
  bool ok = false;          // nothing readable at the start
};

PlainDouble ReadPlainDouble(std::string_view text);

}  // namespace stk
