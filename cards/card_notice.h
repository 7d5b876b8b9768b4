#pragma once
// A short message about the card data in a window of its own, until a key
// or a click: a save file refused, a damaged one passed over.
#include <string>
#include <vector>

#include "app/app.h"

namespace stk {

// Lines in CP437, at most 56 characters each.
void ShowCardNotice(App& app, const std::vector<std::string>& lines);

}  // namespace stk
