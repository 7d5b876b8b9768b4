#pragma once
// The printout of the periodic table: a clean table on the screen, with or
// without the symbols, handed to the print-screen service.
#include <string>

#include "table/table_state.h"
#include "textui/ui.h"

namespace stk {

struct App;

// With or without the element symbols. The caller restores the screen.
void PrintTable(App& app, TableState& table, bool withSymbols);

// The 25 rows of 80 characters of the visible page as UTF-8 text lines.
std::string ScreenAsText(const textui::Ui& ui);

}  // namespace stk
