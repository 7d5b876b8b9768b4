#include "textui/terminal/terminal_guard.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace stk::textui::terminal_guard {
namespace {

// A fault the program itself caused: the handler that was there before (the
// system's, or a sanitizer's report) must still see it.
bool IsCrash(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGTRAP || sig == SIGSYS ||
         sig == SIGABRT;
}

// Every signal whose default action ends the process. The C library keeps
// the two signals below SIGRTMIN for itself.
bool EndsTheProgram(int sig) {
  switch (sig) {
    case SIGKILL: case SIGSTOP: case SIGCHLD: case SIGCONT: case SIGTSTP: case SIGTTIN: case SIGTTOU:
    case SIGURG: case SIGWINCH:
      return false;
    default:
      return sig < 32 || (sig >= SIGRTMIN && sig <= SIGRTMAX);
  }
}

// Plain data only: read by signal handlers.
struct State {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t suspended = 0;
  int fd = -1;
  termios saved{};
  char bytes[512] = {};
  std::size_t length = 0;
  int pipe[2] = {-1, -1};
  struct sigaction previous[NSIG] = {};
  bool caught[NSIG] = {};
  struct sigaction previousWinch = {};
  struct sigaction previousStop = {};
  bool stopCaught = false;
  volatile sig_atomic_t continued = 0;
  bool atexitDone = false;
};

State& S() {
  static State state;
  return state;
}

// The bytes only while the terminal is ours; the modes from before the
// program started in any case (a shell that was ended may leave others).
void WriteRestore() {
  State& s = S();
  if (!s.suspended) {
    // A terminal that takes nothing (stopped output, gone) must not hang the
    // way out: wait a little for room, then give up on the bytes.
    int flags = fcntl(s.fd, F_GETFL);
    fcntl(s.fd, F_SETFL, flags | O_NONBLOCK);
    std::size_t done = 0;
    for (int tries = 0; done < s.length && tries < 20;) {
      ssize_t n = write(s.fd, s.bytes + done, s.length - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EINTR) break;
      pollfd p{s.fd, POLLOUT, 0};
      poll(&p, 1, 50);
      ++tries;
    }
    fcntl(s.fd, F_SETFL, flags);
  }
  tcsetattr(s.fd, TCSANOW, &s.saved);
}

void RestoreTerminal() {
  State& s = S();
  if (!s.armed) return;
  s.armed = 0;
  WriteRestore();
}

void OnEndingSignal(int sig, siginfo_t* info, void*) {
  State& s = S();
  // The kernel's answer to a write of ours into a closed pipe or past the
  // file size limit: the write itself fails (EPIPE, EFBIG) and is handled.
  if ((sig == SIGPIPE || sig == SIGXFSZ) && info != nullptr && info->si_code == SI_USER && info->si_pid == getpid())
    return;
  if (s.suspended && (sig == SIGINT || sig == SIGQUIT)) return;
  int saved = errno;
  RestoreTerminal();
  if (IsCrash(sig)) {
    // Back to the handler from before; the fault comes again (or the raised
    // signal is delivered) as soon as this handler returns.
    sigaction(sig, &s.previous[sig], nullptr);
    errno = saved;
    raise(sig);
    return;
  }
  // End as the signal would have ended the program: the parent sees it,
  // and a shell reports 128 + the signal number.
  signal(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void OnResize(int) {
  int saved = errno;
  if (S().pipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = write(S().pipe[1], "w", 1);
  }
  errno = saved;
}

// Stopped from outside (kill -TSTP; Ctrl-Z sends no signal in raw mode): the
// shell gets its terminal back while we are stopped, and on SIGCONT the
// backend takes it again and repaints.
void OnStop(int) {
  State& s = S();
  int saved = errno;
  bool ours = s.armed && !s.suspended;
  if (ours) WriteRestore();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  // Here again after SIGCONT.
  sigaction(SIGTSTP, &mine, nullptr);
  if (ours) {
    s.continued = 1;
    if (s.pipe[1] >= 0) {
      [[maybe_unused]] ssize_t n = write(s.pipe[1], "c", 1);
    }
  }
  errno = saved;
}

void AtExit() { RestoreTerminal(); }

void EnsurePipe() {
  State& s = S();
  if (s.pipe[0] >= 0) return;
  if (::pipe(s.pipe) != 0) {
    s.pipe[0] = s.pipe[1] = -1;
    return;
  }
  for (int fd : s.pipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

}  // namespace

void Arm(int fd, const termios& saved, std::string_view restoreBytes) {
  State& s = S();
  if (s.armed) Disarm();
  EnsurePipe();
  s.fd = fd;
  s.saved = saved;
  s.length = std::min(restoreBytes.size(), sizeof s.bytes);
  if (s.length > 0) std::memcpy(s.bytes, restoreBytes.data(), s.length);
  s.suspended = 0;
  s.armed = 1;

  struct sigaction act {};
  act.sa_sigaction = OnEndingSignal;
  act.sa_flags = SA_SIGINFO;
  sigemptyset(&act.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig) {
    // A signal ignored when we were started (nohup, trap "" INT) stays
    // ignored: whoever started us meant it.
    s.caught[sig] = EndsTheProgram(sig) && sigaction(sig, nullptr, &s.previous[sig]) == 0 &&
                    s.previous[sig].sa_handler != SIG_IGN;
    if (s.caught[sig]) sigaction(sig, &act, nullptr);
  }
  struct sigaction winch {};
  winch.sa_handler = OnResize;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &s.previousWinch);
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigemptyset(&stop.sa_mask);
  s.stopCaught = sigaction(SIGTSTP, nullptr, &s.previousStop) == 0 && s.previousStop.sa_handler != SIG_IGN;
  if (s.stopCaught) sigaction(SIGTSTP, &stop, nullptr);
  s.continued = 0;
  if (!s.atexitDone) {
    std::atexit(AtExit);
    s.atexitDone = true;
  }
}

void Disarm() {
  State& s = S();
  if (!s.armed) return;
  s.armed = 0;
  for (int sig = 1; sig < NSIG; ++sig)
    if (s.caught[sig]) sigaction(sig, &s.previous[sig], nullptr);
  sigaction(SIGWINCH, &s.previousWinch, nullptr);
  if (s.stopCaught) sigaction(SIGTSTP, &s.previousStop, nullptr);
}

bool TakeContinued() {
  State& s = S();
  if (!s.continued) return false;
  s.continued = 0;
  return true;
}

void SetSuspended(bool suspended) { S().suspended = suspended ? 1 : 0; }

int ResizeFd() {
  EnsurePipe();
  return S().pipe[0];
}

void DrainResize() {
  char buf[64];
  int fd = S().pipe[0];
  if (fd < 0) return;
  while (read(fd, buf, sizeof buf) > 0) {
  }
}

}  // namespace stk::textui::terminal_guard
