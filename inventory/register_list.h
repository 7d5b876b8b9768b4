#pragma once
// The list of containers, in the substance list's look: a window over rows
// 2-24 with a header, 19 list rows, a highlight bar and a scroll bar; the
// keys on row 25, clickable. Containers past their check date show in their
// own colour, those classified carcinogenic carry K1 or K2 in front.
#include "inventory/register.h"
#include "textui/list_model.h"

namespace stk::inventory {

inline constexpr int kListFirstRow = 5, kListRows = 19, kListCol = 3;
// Page keys move page and bar a page each, every page full; letters are
// the list's commands.
inline constexpr textui::ListHabits kRegisterListHabits{.lettersAreLetters = true};

// The list until Esc.
void RunRegisterList(Register& reg);

// Draws the list rows from reg.top, the bar on reg.cursor.
void DrawRegisterPage(Register& reg);

// F2: the search field in the bottom frame; the bar goes to the first
// container whose name holds the text.
void SearchRegister(Register& reg);

}  // namespace stk::inventory
