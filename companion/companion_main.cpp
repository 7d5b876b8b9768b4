#include "companion/companion_main.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "core/program_error.h"
#include "core/program_exit.h"
#include "textui/screen_backend.h"

namespace stk::companion {

int RunCompanion(const std::string& programName, const CompanionBody& body) {
  dos::Host host = dos::Host::FromSystem();
  ProgramExit result;
  {
    std::unique_ptr<textui::Backend> backend;
    try {
      backend = textui::MakeScreenBackend();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: Das Terminal kann nicht benutzt werden (%s).\n", programName.c_str(),
                   e.what());
      return 1;
    }
    textui::Ui ui(*backend);
    try {
      body(ui, host);
    } catch (const ProgramExit& e) {
      result = e;
    } catch (const ProgramError& e) {
      result.status = 1;
      result.message = "Es ist Fehler Nr. " + std::to_string(e.number()) + " aufgetreten!\n";
    } catch (const std::exception& e) {
      result.status = 1;
      result.message = std::string("Interner Fehler: ") + e.what() + "\n";
    }
    textui::LeaveMessage(*backend, result.message);
  }  // the terminal is restored here, and the message left on it
  if (!result.handOverPath.empty()) {
    std::fflush(stdout);
    host.execProgram(result.handOverPath);
    std::fprintf(stderr, "%s: %s konnte nicht gestartet werden.\n", programName.c_str(),
                 result.handOverPath.c_str());
    return 1;
  }
  return result.status;
}

}  // namespace stk::companion
