#pragma once
// The vertical scroll bar: an up arrow, a track and a down arrow in one
// column. Creating it adds three mouse zones: the arrows produce Up and Down,
// the track is a slider zone whose clicks leave their percentage in
// Ui::SliderValue with the keystroke 0.
#include "textui/ui.h"

namespace stk::textui {

struct ScrollBar {
  int row = 1;     // the up arrow
  int col = 1;
  int length = 3;  // arrows included
  int trackZone = 0;  // 1-based number of the track's mouse zone
};

ScrollBar CreateScrollBar(Ui& ui, int row, int col, int length);
void SetScrollBarMarker(Ui& ui, const ScrollBar& bar, int percent);

}  // namespace stk::textui
