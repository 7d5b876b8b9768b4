#pragma once
// While one lives, SIGINT, SIGTERM and SIGHUP do not end the installer at
// once: they are noted, a read waiting for the unpacker returns, and the
// installer ends the unpacker and removes its temporary directory before it
// ends itself.
#include <csignal>

namespace stk::install {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that came, or 0.
  static int Caught();
};

}  // namespace stk::install
