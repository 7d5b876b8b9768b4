#pragma once
// The real backend: ncursesw on the user's terminal.
#include <memory>

#include "textui/backend.h"

namespace stk::textui {

// Takes over the terminal (raw mode, alternate screen, mouse reports). The
// terminal is restored when the backend is destroyed, and also on SIGTERM,
// SIGHUP, SIGINT and fatal signals.
std::unique_ptr<Backend> MakeTerminalBackend();

}  // namespace stk::textui
