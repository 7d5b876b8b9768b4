#pragma once
// Short messages of the register: a window with the text and "Weiter mit
// einer Taste...", and the yes/no question "Eintrag löschen (J/N)?".
#include <optional>
#include <string>
#include <vector>

#include "textui/ui.h"

namespace stk::inventory {

// Waits for a key; the screen under the window comes back.
void ShowNotice(textui::Ui& ui, const std::string& cp437Text);

// Lines (CP437) in a window under the title, paged with the cursor keys,
// until Esc or Return; whenEmpty stands there when there are none.
void ShowLines(textui::Ui& ui, const std::string& title, const std::vector<std::string>& lines,
               const std::string& whenEmpty, int width = 60);

// One of the choices (CP437 texts, each picked by its first letter), or
// nothing for Esc.
std::optional<std::size_t> AskChoice(textui::Ui& ui, const std::string& question,
                                     const std::vector<std::string>& choices);

// A text typed into a field under the question (text in it first); nothing
// for Esc. Blanks around are taken off.
std::optional<std::string> AskText(textui::Ui& ui, const std::string& question, const std::string& text,
                                   int width = 30);

// Return or J answer yes, Esc or N no.
bool AskYesNo(textui::Ui& ui, const std::string& cp437Question);

}  // namespace stk::inventory
