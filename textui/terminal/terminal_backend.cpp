#include "textui/terminal/terminal_backend.h"

#include <stdexcept>

namespace stk::textui {

std::unique_ptr<Backend> MakeTerminalBackend() {
  throw std::runtime_error("terminal backend not built yet");
}

}  // namespace stk::textui
