#include "dos/user_shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace stk::dos {
namespace {

// Ending signals that another process may send; SIGINT and SIGQUIT come
// from the keyboard to the shell itself and are not ours while it runs.
constexpr int kPassedOn[] = {SIGHUP, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF};

// An interactive shell ignores SIGTERM: after a grace time it gets the
// hang-up a closed terminal would send, and at last SIGKILL.
constexpr double kHangUpAfter = 1.0, kKillAfter = 3.0;

bool Ignored(int sig) {
  struct sigaction now {};
  return sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string RunUserShell() {
  const char* shell = std::getenv("SHELL");
  if (!shell || !*shell) shell = "/bin/sh";
  // The signals wait in the mask while the shell runs; SIGCHLD wakes the
  // wait when the shell ends. Signals ignored from the start stay so.
  sigset_t held, previous;
  sigemptyset(&held);
  for (int sig : kPassedOn)
    if (!Ignored(sig)) sigaddset(&held, sig);
  sigaddset(&held, SIGCHLD);
  sigprocmask(SIG_BLOCK, &held, &previous);
  // The child tells through this pipe that its exec failed; a shell that
  // started closes it unread.
  int report[2] = {-1, -1};
  const bool reporting = ::pipe2(report, O_CLOEXEC) == 0;
  pid_t pid = fork();
  if (pid == 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    execl(shell, shell, static_cast<char*>(nullptr));
    const int error = errno;
    if (reporting) (void)!::write(report[1], &error, sizeof error);
    _exit(127);
  }
  bool failed = pid < 0;
  if (reporting) {
    ::close(report[1]);
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    failed = failed || n > 0;
    ::close(report[0]);
  }
  // With child signals ignored no SIGCHLD comes: then the wait looks again
  // now and then.
  const bool childSignalsIgnored = Ignored(SIGCHLD);
  int ending = 0;
  double since = 0;
  bool hungUp = false, killed = false;
  while (pid > 0) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    // With child signals ignored the system reaps the shell itself, and the
    // wait fails for good once it is gone.
    if (done == pid || (done < 0 && errno != EINTR)) break;
    timespec wait{0, 100 * 1000 * 1000};
    if (ending == 0) wait = childSignalsIgnored ? timespec{0, 200 * 1000 * 1000} : timespec{60, 0};
    int sig = sigtimedwait(&held, nullptr, &wait);
    if (sig > 0 && sig != SIGCHLD && ending == 0) {
      ending = sig;
      since = Seconds();
      kill(pid, sig);
    }
    if (ending != 0 && !hungUp && Seconds() - since >= kHangUpAfter) {
      hungUp = true;
      kill(pid, SIGHUP);
    }
    if (ending != 0 && !killed && Seconds() - since >= kKillAfter) {
      killed = true;
      kill(pid, SIGKILL);
    }
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (ending != 0) raise(ending);
  if (failed) return std::string("Der Befehlsinterpreter ") + shell + " kann nicht gestartet werden.";
  return {};
}

}  // namespace stk::dos
