#include "textui/terminal/terminal_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace stk::textui::terminal_guard {
namespace {

constexpr std::array<int, 9> kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                               SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Plain data only: read by signal handlers.
struct State {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t suspended = 0;
  int fd = -1;
  termios saved{};
  char bytes[512] = {};
  std::size_t length = 0;
  int pipe[2] = {-1, -1};
  struct sigaction previous[kEndingSignals.size()] = {};
  struct sigaction previousWinch = {};
  struct sigaction previousStop = {};
  volatile sig_atomic_t continued = 0;
  bool atexitDone = false;
};

State& S() {
  static State state;
  return state;
}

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
    tcsetattr(s.fd, TCSANOW, &s.saved);
  }
}

void RestoreTerminal() {
  State& s = S();
  if (!s.armed) return;
  s.armed = 0;
  WriteRestore();
}

void OnEndingSignal(int sig) {
  State& s = S();
  if (s.suspended && (sig == SIGINT || sig == SIGQUIT)) return;
  int saved = errno;
  RestoreTerminal();
  // Let the signal do what it did before we took the terminal.
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    if (kEndingSignals[i] == sig) sigaction(sig, &s.previous[i], nullptr);
  errno = saved;
  raise(sig);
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
  std::memcpy(s.bytes, restoreBytes.data(), s.length);
  s.suspended = 0;
  s.armed = 1;

  struct sigaction act {};
  act.sa_handler = OnEndingSignal;
  sigemptyset(&act.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &act, &s.previous[i]);
  struct sigaction winch {};
  winch.sa_handler = OnResize;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &s.previousWinch);
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &s.previousStop);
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
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &s.previous[i], nullptr);
  sigaction(SIGWINCH, &s.previousWinch, nullptr);
  sigaction(SIGTSTP, &s.previousStop, nullptr);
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
