#pragma once
// The real backend: ncursesw on the user's terminal.
#include <memory>
#include <string>

#include "textui/backend.h"
#include "textui/screen_backend.h"

namespace stk::textui {

struct TerminalOptions {
  // The terminal to take over. -1: standard input and output when both are
  // the terminal, else /dev/tty. Both must be the same terminal device.
  int inFd = -1;
  int outFd = -1;
  // The terminal type; empty: $TERM.
  std::string term;
};

// Takes over the terminal (raw mode, alternate screen, mouse reports). The
// terminal is restored when the backend is destroyed, and also on exit()
// and on every signal that ends the program. A terminal that curses cannot
// drive (TERM=dumb, unknown, no cursor addressing) gives a backend without
// colours that takes keys one by one and shows the screen's text as plain
// lines whenever the program waits (the program then reports error 80); when
// there is no terminal at all, it writes nothing.
std::unique_ptr<Backend> MakeTerminalBackend(const TerminalOptions& options = {});

}  // namespace stk::textui
