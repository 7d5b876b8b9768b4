#pragma once
// The backend a program shows itself on: the user's terminal, or the page of
// the browser edition. Which one is decided when the program is linked
// (stk_screen), so the programs' start-up is the same for both.
#include <memory>

#include "textui/backend.h"

namespace stk::textui {

std::unique_ptr<Backend> MakeScreenBackend();

}  // namespace stk::textui
