#include "textui/scroll_bar.h"

#include <algorithm>

namespace stk::textui {
namespace {
constexpr char kUpArrow = '\x1E';    // ▲
constexpr char kDownArrow = '\x1F';  // ▼
constexpr char kTrack = '\xB1';      // ▒
}  // namespace

ScrollBar CreateScrollBar(Ui& ui, int row, int col, int length) {
  ScrollBar bar;
  bar.row = row;
  bar.col = col;
  bar.length = std::max(length, 3);
  int track = bar.length - 2;
  ui.AddMouseZone(row, col, 1, 1, 0, key::Up);
  ui.AddMouseZone(row + 1, col, track, 1, 0, 0);
  bar.trackZone = ui.MouseZoneCount();
  ui.AddMouseZone(row + bar.length - 1, col, 1, 1, 0, key::Down);
  ui.WriteCharsAt(row, col, std::string(1, kUpArrow));
  for (int r = row + 1; r < row + 1 + track; ++r) ui.WriteCharsAt(r, col, std::string(1, kTrack));
  ui.WriteCharsAt(row + bar.length - 1, col, std::string(1, kDownArrow));
  return bar;
}

void SetScrollBarMarker(Ui& ui, const ScrollBar& bar, int percent) {
  ui.DrawSliderMark(bar.trackZone, std::clamp(percent, 0, 100));
}

}  // namespace stk::textui
