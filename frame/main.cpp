// STOFFKIT: the chemistry workbench on the 80x25 colour text screen.
#include "app/app.h"
#include "dos/host.h"
#include "dos/save_file.h"
#include "frame/startup.h"
#include "textui/program_runner.h"
#include "textui/screen_backend.h"

int main() {
  stk::dos::Host host = stk::dos::Host::FromSystem();
  for (const auto* dir : {&host.programDirectory, &host.currentDirectory}) stk::dos::RemoveStaleSaveFiles(*dir);
  return stk::textui::RunProgram(
      "STOFFKIT", stk::textui::UserScreen(),
      [&](stk::textui::Ui& ui) {
        stk::App app(ui, host);
        stk::Workbench workbench(app);
        stk::RunStoffkit(workbench);
        return stk::ProgramExit{};
      },
      [&](const stk::ProgramExit& exit) { host.execProgram(exit.handOverPath); });
}
