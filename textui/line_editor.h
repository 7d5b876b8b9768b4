#pragma once
// The masked one-line editor: every mask position "l" takes any character as
// typed, "L" turns letters into capitals (umlauts included). It shows the text
// cursor while it edits, takes Left, Right, Home, End, Backspace, Del and Ins
// (insert/overwrite), and ends on Enter, Esc or any other key that is not an
// editing key; that key stays in LastKey (a click on a caller's mouse zone
// ends it the same way; a click in the field moves the text cursor). It
// starts in overwrite mode with the cursor on the first position. The text
// comes back blank-padded to the mask's width. A character typed before any editing key replaces the
// whole text, so a pre-filled field never keeps the tail of the old one.
#include <cstdint>
#include <string>

#include "textui/ui.h"

namespace stk::textui {

std::string EditLine(Ui& ui, int row, int col, const std::string& mask, const std::string& text,
                     std::uint8_t attr);

}  // namespace stk::textui
