#include "dos/host.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "dos/files.h"
#include "dos/system_printer.h"

namespace stk::dos {

static void RunUserShell() {
  const char* shell = std::getenv("SHELL");
  if (!shell || !*shell) shell = "/bin/sh";
  pid_t pid = fork();
  if (pid == 0) {
    execl(shell, shell, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
  }
}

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
