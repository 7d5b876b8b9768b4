#pragma once
// main() of a companion program: the common program runner, with the body
// given the real host; the hand-over goes back through that host.
#include <functional>
#include <string>

#include "dos/host.h"
#include "textui/program_runner.h"
#include "textui/ui.h"

namespace stk::companion {

using CompanionBody = std::function<void(textui::Ui& ui, dos::Host& host)>;

// Returns the exit status; does not return when another program takes over.
int RunCompanion(const std::string& programName, const textui::ProgramScreen& screen,
                 const CompanionBody& body);

}  // namespace stk::companion
