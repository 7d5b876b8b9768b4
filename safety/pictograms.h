#pragma once
// The nine GHS pictograms and their German names.
#include <optional>
#include <string>
#include <string_view>

namespace stk::safety {

// "GHS02" -> "Flamme" (UTF-8); nothing for a code that is no pictogram.
std::optional<std::string_view> PictogramName(std::string_view code);

}  // namespace stk::safety
