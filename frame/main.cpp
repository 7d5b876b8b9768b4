// STOFFKIT: the chemistry workbench on the 80x25 colour text screen.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/app.h"
#include "core/program_exit.h"
#include "dos/host.h"
#include "frame/startup.h"
#include "textui/screen_backend.h"
#include "textui/ui.h"

int main() {
  stk::dos::Host host = stk::dos::Host::FromSystem();
  stk::ProgramExit result;
  {
    std::unique_ptr<stk::textui::Backend> backend;
    try {
      backend = stk::textui::MakeScreenBackend();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "STOFFKIT: Das Terminal kann nicht benutzt werden (%s).\n", e.what());
      return 1;
    }
    stk::textui::Ui ui(*backend);
    stk::App app(ui, host);
    try {
      stk::RunStoffkit(app);
    } catch (const stk::ProgramExit& e) {
      result = e;
    } catch (const std::exception& e) {
      result.status = 1;
      result.message = std::string("Interner Fehler: ") + e.what() + "\n- Programmende -\n";
    }
    stk::textui::LeaveMessage(*backend, result.message);
  }  // the terminal is restored here, and the message left on it
  if (!result.handOverPath.empty()) {
    std::fflush(stdout);
    host.execProgram(result.handOverPath);
    std::fprintf(stderr, "STOFFKIT: %s konnte nicht gestartet werden.\n", result.handOverPath.c_str());
    return 1;
  }
  return result.status;
}
