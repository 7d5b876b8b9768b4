#include "install/stop_signals.h"

#include <array>

namespace stk::install {
namespace {

constexpr std::array<int, 3> kStops = {SIGINT, SIGTERM, SIGHUP};
// A signal handler can only leave a note where everyone can see it.
volatile std::sig_atomic_t caught = 0;
std::array<struct sigaction, kStops.size()> previous{};

void Note(int sig) { caught = sig; }

}  // namespace

StopSignals::StopSignals() {
  caught = 0;
  struct sigaction note {};
  note.sa_handler = Note;
  sigemptyset(&note.sa_mask);
  note.sa_flags = 0;  // no restart: a waiting read returns
  for (std::size_t i = 0; i < kStops.size(); ++i) {
    sigaction(kStops[i], &note, &previous[i]);
    // One the installer was started to ignore (nohup) stays ignored.
    if (previous[i].sa_handler == SIG_IGN) sigaction(kStops[i], &previous[i], nullptr);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < kStops.size(); ++i) sigaction(kStops[i], &previous[i], nullptr);
}

int StopSignals::Caught() { return caught; }

}  // namespace stk::install
