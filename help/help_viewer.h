#pragma once
// The hypertext help viewer.
#include <string>

#include "textui/ui.h"

namespace stk::help {

// Shows the named topic of a help file (opened by the name given, relative to
// dir) and returns when the user leaves with Esc; the screen under the viewer
// is restored. A file that cannot be opened or is not a help file: returns at
// once. Flag 1 writes the key legend on row 25.
void ShowHelp(textui::Ui& ui, const std::string& dir, const std::string& fileName,
              const std::string& topic, int flag);

}  // namespace stk::help
