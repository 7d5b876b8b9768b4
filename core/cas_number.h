#pragma once
// CAS registry numbers ("7732-18-5"), as the substance records carry them.
#include <string_view>

namespace stk {

// True for two to seven digits, "-", two digits, "-" and the check digit,
// where the check digit is the sum of the other digits, each times its
// place counted from the right, modulo 10.
bool IsCasNumber(std::string_view text);

}  // namespace stk
