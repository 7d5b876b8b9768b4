#pragma once
// The simple input field that edits a default text in place: its width is
// the length of the default, it keeps the attributes on screen, ends only on
// Enter or Esc (LastKey tells which) and returns the text. The first
// character typed replaces the whole default. Places without a character
// hold fill, on screen and in the text returned.
#include <string>

#include "textui/ui.h"

namespace stk::textui {

std::string EditDefaultText(Ui& ui, int row, int col, const std::string& text, char fill = ' ');

}  // namespace stk::textui
