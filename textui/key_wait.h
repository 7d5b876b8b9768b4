#pragma once
// Waiting for the next keystroke while the first mouse zones are live.
#include "textui/ui.h"

namespace stk::textui {

// Polls the first `zones` mouse zones (a click on one is its keystroke) until
// a keystroke is queued, takes it and returns its key code; LastKey and
// LastKeyWord tell the same afterwards.
int WaitForKey(Ui& ui, int zones);

// The answer to a yes/no question: Return or J is yes, Esc or N is no (either
// case); other keys are not taken. The first `zones` zones stay live.
bool WaitForYesNo(Ui& ui, int zones);

}  // namespace stk::textui
