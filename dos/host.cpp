#include "dos/host.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    // Only an interrupted wait is tried again: with child signals ignored
    // the child is reaped by the system and the wait fails for good.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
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
