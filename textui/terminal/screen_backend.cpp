#include "textui/screen_backend.h"

#include "textui/terminal/terminal_backend.h"

namespace stk::textui {

std::unique_ptr<Backend> MakeScreenBackend() { return MakeTerminalBackend(); }

}  // namespace stk::textui
