#include "companion/companion_main.h"

namespace stk::companion {

int RunCompanion(const std::string& programName, const textui::ProgramScreen& screen,
                 const CompanionBody& body) {
  dos::Host host = dos::Host::FromSystem();
  return textui::RunProgram(
      programName, screen,
      [&](textui::Ui& ui) {
        body(ui, host);
        return ProgramExit{};
      },
      [&](const ProgramExit& exit) { host.execProgram(exit.handOverPath); });
}

}  // namespace stk::companion
