// The vertical scroll bar: its three zones, what clicks on them produce, and
// the marker.
#include <gtest/gtest.h>

#include "tests/textui/ui_fixture.h"
#include "textui/headless.h"
#include "textui/scroll_bar.h"

namespace stk::textui {
namespace {

int KeyAfterClick(Screen& s, int row, int col) {
  s.backend.Click(row, col);
  while (!s.ui.PollInput(s.ui.MouseZoneCount())) {
  }
  s.ui.WaitKey();
  return s.ui.LastKey();
}

TEST(ScrollBar, AddsArrowZonesAndASliderTrackAndDrawsThem) {
  Screen s;
  for (int i = 0; i < 4; ++i) s.ui.AddMouseZone(25, 1 + 11 * i, 1, 10, 0, 59 + i);
  ScrollBar bar = CreateScrollBar(s.ui, 5, 78, 19);
  ASSERT_EQ(s.ui.MouseZoneCount(), 7);
  EXPECT_EQ(bar.trackZone, 6);
  const auto& z = s.ui.zones();
  auto same = [](const MouseZone& a, MouseZone b) {
    return a.row == b.row && a.col == b.col && a.height == b.height && a.width == b.width &&
           a.ascii == b.ascii && a.scan == b.scan;
  };
  EXPECT_TRUE(same(z[4], {5, 78, 1, 1, 0, 72}));
  EXPECT_TRUE(same(z[5], {6, 78, 17, 1, 0, 0}));
  EXPECT_TRUE(z[5].IsSlider());
  EXPECT_TRUE(same(z[6], {23, 78, 1, 1, 0, 80}));
  EXPECT_EQ(s.ui.CellAt(5, 78).ch, 0x1E);
  EXPECT_EQ(s.ui.CellAt(23, 78).ch, 0x1F);
  for (int r = 6; r <= 22; ++r) EXPECT_EQ(s.ui.CellAt(r, 78).ch, 0xB1) << r;
  EXPECT_EQ(s.ui.CellAt(24, 78).ch, ' ');
}

TEST(ScrollBar, ClicksGiveUpDownAndTheTrackPercentage) {
  Screen s;
  CreateScrollBar(s.ui, 5, 78, 19);
  EXPECT_EQ(KeyAfterClick(s, 5, 78), 72);
  EXPECT_EQ(KeyAfterClick(s, 23, 78), 80);
  struct Case { int row; int percent; } track[] = {{6, 0}, {22, 100}, {14, 50}, {7, 6}, {21, 93}};
  for (auto c : track) {
    s.backend.Wait(0.5);
    EXPECT_EQ(KeyAfterClick(s, c.row, 78), 0) << c.row;
    EXPECT_EQ(s.ui.SliderValue(), c.percent) << c.row;
    EXPECT_EQ(s.ui.CellAt(c.row, 78).ch, 0xFE) << "mark where the track was clicked, row " << c.row;
  }
}

TEST(ScrollBar, MarkerStandsAtItsPercentageAlone) {
  Screen s;
  ScrollBar bar = CreateScrollBar(s.ui, 5, 78, 19);
  struct Case { int percent; int row; } cases[] = {{0, 6}, {1, 6}, {50, 14}, {92, 21}, {100, 22}, {150, 22}, {-5, 6}};
  for (auto c : cases) {
    SetScrollBarMarker(s.ui, bar, c.percent);
    for (int r = 6; r <= 22; ++r)
      EXPECT_EQ(s.ui.CellAt(r, 78).ch, r == c.row ? 0xFE : 0xB1) << c.percent << "% row " << r;
    EXPECT_EQ(s.ui.CellAt(5, 78).ch, 0x1E);
    EXPECT_EQ(s.ui.CellAt(23, 78).ch, 0x1F);
  }
}

TEST(ScrollBar, KeepsTheColoursOnScreen) {
  Screen s;
  s.ui.FillRect(5, 78, 19, 1, ' ', 0x3E);
  ScrollBar bar = CreateScrollBar(s.ui, 5, 78, 19);
  SetScrollBarMarker(s.ui, bar, 30);
  for (int r = 5; r <= 23; ++r) EXPECT_EQ(s.ui.CellAt(r, 78).attr, 0x3E) << r;
}

}  // namespace
}  // namespace stk::textui
