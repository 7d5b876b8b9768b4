#pragma once
// Puts the terminal back however the program ends: on exit() and on every
// signal that would end the process (SIGHUP, SIGINT, SIGQUIT, SIGTERM,
// SIGUSR1, SIGALRM, SIGXFSZ, SIGPIPE, ... and the faults), after which the
// signal ends the program as it would have (a shell reports 128 + n). A
// signal that was ignored when the program started stays ignored. SIGPIPE and
// SIGXFSZ that the kernel sends for a write of our own only make that write
// fail (EPIPE, EFBIG). Signal handlers can only use plain bytes and
// tcsetattr, so the backend hands over the saved terminal modes and the bytes
// that undo what it switched on, once, while it is in charge of the terminal.
// This is the one piece of process-wide state of the screen layer: signals
// are process-wide.
#include <string_view>
#include <termios.h>

namespace stk::textui::terminal_guard {

// Installs the handlers (once per Arm) and remembers how to restore fd.
void Arm(int fd, const termios& saved, std::string_view restoreBytes);
// The backend has put the terminal back itself; handlers are removed.
void Disarm();
// While another program has the terminal (the shell), Ctrl-C belongs to it:
// SIGINT and SIGQUIT are then ignored here, and nothing needs restoring.
void SetSuspended(bool suspended);
// After a stop from outside (SIGTSTP) and SIGCONT the terminal is the
// shell's again: true once, and the backend takes it back.
bool TakeContinued();
// Becomes readable after each SIGWINCH (and after SIGCONT); DrainResize()
// empties it.
int ResizeFd();
void DrainResize();

}  // namespace stk::textui::terminal_guard
