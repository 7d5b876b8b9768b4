#pragma once
// The main menu (F5) and the actions that only it offers.
#include <string>

#include "frame/workbench.h"

namespace stk {

struct App;

void RunMainMenu(Workbench& w);
// The screen saver: the screen dissolves, then element symbols drift until a key.
void ThinkPause(App& app, const ElementTable& elements);
// The user's command interpreter; the program comes back with its screen.
void RunShell(App& app);
// Ends the program and starts the named program beside it in its place
// (ProgramError 53 when it is missing); one that others could have changed
// is named on the screen instead, and the menu goes on.
void HandOverTo(App& app, const std::string& fileName);

}  // namespace stk
