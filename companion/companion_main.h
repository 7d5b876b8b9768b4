#pragma once
// main() of a companion program: the real host and terminal, the program's
// body, then the terminal given back, a last message and the hand-over.
#include <functional>
#include <string>

#include "dos/host.h"
#include "textui/ui.h"

namespace stk::companion {

using CompanionBody = std::function<void(textui::Ui& ui, dos::Host& host)>;

// Returns the exit status; does not return when another program takes over.
int RunCompanion(const std::string& programName, const CompanionBody& body);

}  // namespace stk::companion
