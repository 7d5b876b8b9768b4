#pragma once
// main() of every program of the package: the backend made (the executable
// chooses which by what it links), the body run on it, each way of ending
// turned into one ProgramExit, the screen given back with the end message
// left on it, then the hand-over to whatever takes the process next.
#include <functional>
#include <memory>
#include <string>

#include "core/program_exit.h"
#include "textui/backend.h"
#include "textui/ui.h"

namespace stk::textui {

// The backend the program shows itself on and how its end message is left
// there; the executable supplies both (screen_backend.h: UserScreen), since
// only it links a backend.
struct ProgramScreen {
  std::function<std::unique_ptr<Backend>()> make;
  std::function<void(Backend&, const std::string& utf8)> leaveMessage;
};
// The program itself; it ends by returning or throwing ProgramExit.
using ProgramBody = std::function<ProgramExit(Ui& ui)>;
// Replaces the process with exit.handOverPath; returns only when that failed.
using HandOver = std::function<void(const ProgramExit& exit)>;

// Returns the exit status; does not return when another program takes over.
int RunProgram(const std::string& programName, const ProgramScreen& screen,
               const ProgramBody& body, const HandOver& handOver);

}  // namespace stk::textui
