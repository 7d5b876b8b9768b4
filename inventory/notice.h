#pragma once
// Short messages of the register: a window with the text and "Weiter mit
// einer Taste...", and the yes/no question "Eintrag löschen (J/N)?".
#include <string>

#include "textui/ui.h"

namespace stk::inventory {

// Waits for a key; the screen under the window comes back.
void ShowNotice(textui::Ui& ui, const std::string& cp437Text);

// Return or J answer yes, Esc or N no.
bool AskYesNo(textui::Ui& ui, const std::string& cp437Question);

}  // namespace stk::inventory
