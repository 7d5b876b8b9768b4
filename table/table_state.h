#pragma once
// What the periodic table screen keeps for the whole run: the element table
// it draws from, whether the series rows are shown, and the screens it
// restores after its dialogs. The frame owns one and hands it to the screen.
#include "table/element_table.h"
#include "textui/screen_types.h"

namespace stk {

struct TableState {
  ElementTable elements;
  int seriesRowsShown = 1;   // SeriesRowsShown
  int selectedElement = 0;   // SelectedElement
  textui::ScreenRectCopy pristineScreen;   // PristineScreen: the bare mask, for the printout
  textui::ScreenRectCopy tableScreenSave;  // TableScreenSave
  textui::ScreenRectCopy seriesRowsSave;   // SeriesRowsSave
};

}  // namespace stk
