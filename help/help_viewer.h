#pragma once
// The hypertext help viewer.
//
// The window (in the look's area, centred, W + 5 columns wide, in its
// outfit) holds, from the top: the frame, the title field,
// a rule, the text rows (window height - 7) with a scroll bar on the right, a
// rule carrying the "Index", "Swap" and "Exit" buttons, and the bottom frame,
// where the searches ask for a name.
#include <string>

#include "help/help_schemes.h"
#include "textui/ui.h"

namespace stk::help {

// Shows the named topic of a help file (opened by the name given, relative to
// dir, found as DOS would) and returns when the user leaves with Esc; the
// screen under the viewer is restored and its mouse zones removed. A file
// that cannot be opened or is not a help file: returns at once. With
// keyLegend the key legend stands on row 25.
void ShowHelp(textui::Ui& ui, const HelpLook& look, const std::string& dir, const std::string& fileName,
              const std::string& topic, bool keyLegend);

class HelpFile;

// The viewer on a help file already read, at the named topic.
void ShowHelpFile(textui::Ui& ui, const HelpLook& look, const HelpFile& file, const std::string& topic,
                  bool keyLegend);

// The key legend, in the status-line manner.
std::string HelpKeyLegend();

}  // namespace stk::help
