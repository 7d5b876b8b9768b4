// The command interpreter of "Shell to DOS" comes back when it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "dos/host.h"

namespace stk::dos {
namespace {

// Runs the host's shell in a child process with the given SIGCHLD handling;
// true when it came back within a few seconds.
bool ShellReturns(void (*childSignals)(int)) {
  pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGCHLD, childSignals);
    ::setenv("SHELL", "/bin/true", 1);
    Host host = Host::FromSystem();
    host.runShell();
    _exit(0);
  }
  int status = 0;
  for (int i = 0; i < 500; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return false;
}

TEST(HostShell, ReturnsWhenTheShellEnds) { EXPECT_TRUE(ShellReturns(SIG_DFL)); }

// A program started with child signals ignored (inherited from its parent)
// has its children reaped by the system: the wait must not go on for ever.
TEST(HostShell, ReturnsAlsoWithChildSignalsIgnored) { EXPECT_TRUE(ShellReturns(SIG_IGN)); }

}  // namespace
}  // namespace stk::dos
