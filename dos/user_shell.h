#pragma once
// "Shell to DOS": the user's command interpreter, interactively, until it
// ends.

#include <string>

namespace stk::dos {

// Runs $SHELL (else /bin/sh) and waits for it. A signal that would end the
// program while the shell runs (SIGTERM, SIGHUP, ...) is passed on to the
// shell first, so that it is not left behind reading the user's keys; when
// the shell has ended the signal ends the program as it would have.
// Returns why the shell could not be started (German, UTF-8), empty when it
// ran.
std::string RunUserShell();

}  // namespace stk::dos
