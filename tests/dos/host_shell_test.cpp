// The command interpreter of "Shell to DOS" comes back when it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "dos/host.h"
#include "tests/support/temp_dir.h"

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

// A $SHELL that cannot run is said, not taken for a shell that ended; one
// that ran and ended with any status is no problem.
TEST(HostShell, AShellThatCannotStartIsSaid) {
  test::TempDir d;
  d.Write("plain", "echo\n");
  d.Write("ends127", "#!/bin/sh\nexit 127\n");
  ::chmod((d.path() + "ends127").c_str(), 0755);
  ::mkdir((d.path() + "dir").c_str(), 0755);
  struct Case { std::string shell; bool problem; } cases[] = {
      {"/nonexistent/sh", true}, {d.path() + "plain", true}, {d.path() + "dir", true},
      {d.path() + "ends127", false}, {"/bin/true", false},
  };
  for (const auto& c : cases) {
    ::setenv("SHELL", c.shell.c_str(), 1);
    const std::string said = Host::FromSystem().runShell();
    EXPECT_EQ(said.empty(), !c.problem) << c.shell << ": " << said;
    if (c.problem) {
      EXPECT_EQ(said, "Der Befehlsinterpreter " + c.shell + " kann nicht gestartet werden.");
    }
  }
  ::unsetenv("SHELL");
}

// A program started with child signals ignored (inherited from its parent)
// has its children reaped by the system: the wait must not go on for ever.
TEST(HostShell, ReturnsAlsoWithChildSignalsIgnored) { EXPECT_TRUE(ShellReturns(SIG_IGN)); }

// A shell script standing in for the user's shell: it notes its process
// number and then waits (ignoring SIGTERM as an interactive shell does, if
// asked to).
std::string FakeShell(const std::string& dir, bool ignoresTerm) {
  std::string path = dir + "shell.sh";
  std::ofstream f(path);
  f << "#!/bin/sh\necho $$ > " << dir << "shell.pid\n" << (ignoresTerm ? "trap '' TERM\n" : "") << "exec sleep 30\n";
  f.close();
  ::chmod(path.c_str(), 0755);
  return path;
}

// SIGTERM or SIGHUP to the program while the shell runs: the shell ends
// first (it must not stay behind and read the user's keys), then the
// program, by the same signal.
TEST(HostShell, AnEndingSignalIsPassedToTheShellWhichEndsFirst) {
  struct Case {
    int sig;
    bool ignoresTerm;
  } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGTERM, true}};
  for (const auto& c : cases) {
    test::TempDir d;
    std::string shell = FakeShell(d.path(), c.ignoresTerm);
    pid_t pid = fork();
    if (pid == 0) {
      ::setenv("SHELL", shell.c_str(), 1);
      Host::FromSystem().runShell();
      _exit(0);
    }
    pid_t shellPid = 0;
    for (int i = 0; i < 500 && shellPid == 0; ++i) {
      usleep(10000);
      std::ifstream in(d.path() + "shell.pid");
      in >> shellPid;
    }
    ASSERT_GT(shellPid, 0);
    kill(pid, c.sig);
    int status = 0;
    for (int i = 0; i < 1000 && waitpid(pid, &status, WNOHANG) != pid; ++i) usleep(10000);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << strsignal(c.sig) << " status " << status;
    EXPECT_NE(kill(shellPid, 0), 0) << strsignal(c.sig) << ": the shell is gone";
    if (kill(shellPid, 0) == 0) kill(shellPid, SIGKILL);
  }
}

}  // namespace
}  // namespace stk::dos
