#pragma once
// The one error report of the program. Overflow (6) and lack of memory (7)
// show their lines, wait for a key and return, so the program goes on with
// the step after the one that failed; every other number ends the program
// with its message (ProgramExit, carrying the message for the terminal).
#include <functional>

#include "app/app.h"

namespace stk {

void ReportError(App& app, int number, const std::string& detail = {});

// Runs a step; a recoverable error inside it is reported and the step is
// abandoned, any other error reaches the caller.
void RunRecoverable(App& app, const std::function<void()>& step);

}  // namespace stk
