#pragma once
// The browser's backend: the page draws video memory on a canvas and keeps
// the 25 rows as text for screen readers. Keys and clicks reach the program as
// the bytes a terminal would send and go through the terminal's key decoder,
// so every keystroke means the same in both.
#include <memory>

#include "textui/backend.h"

namespace stk::textui {

std::unique_ptr<Backend> MakeWebBackend();

}  // namespace stk::textui
