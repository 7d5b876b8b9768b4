#include "companion/companion_main.h"

#include "dos/save_file.h"

namespace stk::companion {

int RunCompanion(const std::string& programName, const textui::ProgramScreen& screen,
                 const CompanionBody& body) {
  dos::Host host = dos::Host::FromSystem();
  for (const auto* dir : {&host.programDirectory, &host.currentDirectory}) dos::RemoveStaleSaveFiles(*dir);
  return textui::RunProgram(
      programName, screen,
      [&](textui::Ui& ui) {
        body(ui, host);
        return ProgramExit{};
      },
      [&](const ProgramExit& exit) { host.execProgram(exit.handOverPath); });
}

}  // namespace stk::companion
