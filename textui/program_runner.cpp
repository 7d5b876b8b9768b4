#include "textui/program_runner.h"

#include <cstdio>
#include <exception>

#include "core/program_error.h"

namespace stk::textui {

namespace {

// The end message for a failure that escaped the program's own error report.
std::string FailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ProgramError& e) {
    return "Es ist Fehler Nr.  " + std::to_string(e.number()) + " aufgetreten!\n- Programmende -\n";
  } catch (const std::exception& e) {
    return std::string("Interner Fehler: ") + e.what() + "\n- Programmende -\n";
  } catch (...) {
    return "Interner Fehler\n- Programmende -\n";
  }
}

}  // namespace

int RunProgram(const std::string& programName, const ProgramScreen& screen,
               const ProgramBody& body, const HandOver& handOver) {
  ProgramExit result;
  {
    std::unique_ptr<Backend> backend;
    try {
      backend = screen.make();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: Das Terminal kann nicht benutzt werden (%s).\n", programName.c_str(),
                   e.what());
      return 1;
    }
    Ui ui(*backend);
    try {
      result = body(ui);
    } catch (const ProgramExit& e) {
      result = e;
    } catch (...) {
      result = ProgramExit{1, "", FailureMessage(std::current_exception())};
    }
    screen.leaveMessage(*backend, result.message);
  }  // the terminal is restored here, and the message left on it
  if (result.handOverPath.empty()) return result.status;
  std::fflush(stdout);
  handOver(result);
  std::fprintf(stderr, "%s: %s konnte nicht gestartet werden.\n", programName.c_str(),
               result.handOverPath.c_str());
  return 1;
}

}  // namespace stk::textui
