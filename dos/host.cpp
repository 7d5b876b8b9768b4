#include "dos/host.h"

#include <unistd.h>

#include "dos/files.h"
#include "dos/system_printer.h"
#include "dos/user_shell.h"

namespace stk::dos {

static void ExecProgram(const std::string& path) {
  execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
}

Host Host::FromSystem() {
  Host h;
  h.programDirectory = ExecutableDirectory();
  h.currentDirectory = CurrentDirectory();
  h.today = TodayFromSystem();
  h.countryCode = CountryCodeFromLocale();
  h.printer = MakeSystemPrinter();
  h.runShell = RunUserShell;
  h.execProgram = ExecProgram;
  return h;
}

}  // namespace stk::dos
