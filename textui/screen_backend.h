#pragma once
// The backend a program shows itself on: the user's terminal, or the page of
// the browser edition. Which one is decided when the program is linked
// (stk_screen), so the programs' start-up is the same for both.
#include <memory>
#include <string>

#include "textui/backend.h"
#include "textui/program_runner.h"

namespace stk::textui {

std::unique_ptr<Backend> MakeScreenBackend();

// The text (UTF-8 lines) the program leaves when it ends: shown once the
// screen is given back (when the backend is destroyed) and left there, so
// that the reason an end showed on the program's own screen is never lost
// with that screen.
void LeaveMessage(Backend& backend, const std::string& utf8);

// The two above, for RunProgram; called from a program's main, which links
// the backend.
inline ProgramScreen UserScreen() { return {&MakeScreenBackend, &LeaveMessage}; }

}  // namespace stk::textui
