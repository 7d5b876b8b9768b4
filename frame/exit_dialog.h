#pragma once
// Asking before the program ends, and ending it.

namespace stk {

struct App;

// "Programm beenden?" (Esc) or "Weitermachen?" (Enter); returns with the
// screen as it was, or ends the program.
void ConfirmExit(App& app);
// Clears the screen and ends the program.
[[noreturn]] void EndProgram(App& app);

}  // namespace stk
