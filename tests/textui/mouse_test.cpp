#include <cmath>

#include "tests/support/run_outcome.h"
#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

class Mouse : public UiTest {
 protected:
  // Polls until a keystroke is there or the script is used up; returns the
  // KeyCodes taken and the virtual times at which they came.
  std::vector<std::pair<int, double>> Run(int n) {
    std::vector<std::pair<int, double>> got;
    test::RunToOutcome([&] {
      for (;;) {
        if (!ui.PollInput(n)) continue;
        ui.WaitKey();
        got.emplace_back(ui.LastKey(), ui.Now());
      }
    });
    return got;
  }
  std::vector<int> Codes(int n) {
    std::vector<int> codes;
    for (auto [code, time] : Run(n)) codes.push_back(code);
    return codes;
  }
};

TEST_F(Mouse, ZoneStackCountsSetsAndDrops) {
  for (int i = 1; i <= 5; ++i) ui.AddMouseZone(i, 1, 1, 10, 'a' + i, 0);
  EXPECT_EQ(ui.MouseZoneCount(), 5);
  ui.SetMouseZoneCount(3);
  EXPECT_EQ(ui.MouseZoneCount(), 3);
  EXPECT_EQ(ui.zones().back().ascii, 'a' + 3);
  ui.SetMouseZoneCount(1);
  EXPECT_EQ(ui.MouseZoneCount(), 1);
  ui.SetMouseZoneCount(-6);  // below nothing: none
  EXPECT_EQ(ui.MouseZoneCount(), 0);
}

TEST_F(Mouse, AClickProducesTheZoneKeystroke) {
  ui.AddMouseZone(25, 1, 1, 10, 0, 59);  // F1 on the status line
  ui.AddMouseZone(10, 10, 3, 5, 13, 0x1C);
  input.Click(25, 10).Wait(1).Click(12, 14).Wait(1).Click(13, 14).Wait(1).Click(25, 11);
  EXPECT_EQ(Codes(2), (std::vector<int>{59, 13}));
}

TEST_F(Mouse, TheButtonIsStillDownWhenTheKeyIsTaken) {
  ui.AddMouseZone(5, 5, 1, 1, 13, 0x1C);
  input.Click(5, 5);
  while (!ui.PollInput(1)) {
  }
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 13);
  EXPECT_TRUE(ui.MouseLeftDown());
  EXPECT_EQ(ui.MouseRow(), 5);
  EXPECT_EQ(ui.MouseCol(), 5);
}

TEST_F(Mouse, PollLooksOnlyAtTheNMostRecentZonesOldestFirst) {
  ui.AddMouseZone(1, 1, 25, 80, 'a', 0);  // the whole screen, too old to count
  ui.AddMouseZone(5, 1, 5, 40, 'b', 0);
  ui.AddMouseZone(5, 1, 5, 80, 'c', 0);
  input.Click(1, 1).Wait(1).Click(6, 30).Wait(1).Click(6, 60);
  EXPECT_EQ(Codes(2), (std::vector<int>{'b', 'c'}));
}

TEST_F(Mouse, AHeldButtonRepeatsAfterAboutFourTenthsOfASecond) {
  ui.AddMouseZone(5, 5, 1, 10, 0, key::Down);
  input.Press(5, 6).Wait(1.0).Release(5, 6);
  auto got = Run(1);
  ASSERT_GE(got.size(), 3u);
  for (auto [code, time] : got) EXPECT_EQ(code, key::Down);
  double first = got[0].second;
  EXPECT_GT(got[1].second - first, 0.33);
  EXPECT_LT(got[1].second - first, 0.45);
  // From then on at every poll, until the release.
  EXPECT_LT(got[2].second - got[1].second, 0.06);
  EXPECT_LE(got.back().second - first, 1.0 + 1e-9);
  EXPECT_GT(got.size(), 10u);
}

TEST_F(Mouse, AQuickSecondClickOnTheSameZoneIsNotCounted) {
  ui.AddMouseZone(5, 5, 1, 10, 'x', 0);
  ui.AddMouseZone(7, 5, 1, 10, 'y', 0);
  input.Click(5, 6).Wait(0.1).Click(5, 7)    // within 5 ticks: dropped
      .Wait(0.5).Click(5, 8)                  // a new click
      .Wait(0.05).Click(7, 8);                // another zone counts at once
  EXPECT_EQ(Codes(2), (std::vector<int>{'x', 'x', 'y'}));
}

TEST_F(Mouse, AClickRightAfterOneOutsideTheZonesIsNotLost) {
  ui.AddMouseZone(5, 5, 1, 1, 'z', 0);
  input.Press(20, 70).Release(20, 70).Click(5, 5);
  EXPECT_EQ(Codes(1), (std::vector<int>{'z'}));
}

TEST_F(Mouse, TheReleaseIsSeenWhileAKeyWaits) {
  ui.AddMouseZone(5, 5, 1, 1, 'z', 0);
  input.Press(5, 5).Type("k").Wait(0.3).Release(5, 5);
  while (!ui.PollInput(1)) {
  }
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 'z');
  while (ui.MouseLeftDown()) ui.PollInput(0);  // waiting for the release
  EXPECT_TRUE(input.ScriptDone());
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 'k');
}

TEST_F(Mouse, KeysComeBeforeClicksAndNoMouseMeansKeysOnly) {
  ui.AddMouseZone(5, 5, 1, 1, 'z', 0);
  input.Type("k").Click(5, 5);
  EXPECT_EQ(Codes(1), (std::vector<int>{'k', 'z'}));
  input.SetMouse(false);
  input.Click(5, 5).Wait(0.5).Type("q");
  EXPECT_EQ(Codes(1), (std::vector<int>{'q'}));
}

TEST_F(Mouse, SliderZonesGiveThePercentageOfTheReleasePosition) {
  struct Case {
    int row, col, height, width;  // the zone
    int releaseRow, releaseCol;
    int percent;
  } cases[] = {
      {5, 10, 1, 11, 5, 9, 0},      // before the first cell
      {5, 10, 1, 11, 5, 10, 0},     // on the first cell
      {5, 10, 1, 11, 5, 13, 30},
      {5, 10, 1, 11, 5, 15, 50},
      {5, 10, 1, 11, 5, 20, 100},   // the last cell
      {5, 10, 1, 11, 9, 70, 100},   // past it, another row
      {5, 10, 1, 4, 5, 11, 33},     // remainder dropped
      {5, 10, 1, 4, 5, 12, 66},
      {3, 40, 11, 1, 8, 40, 50},    // one column wide: the rows count
      {3, 40, 11, 1, 3, 75, 0},
      {3, 40, 11, 1, 20, 1, 100},
      {3, 40, 5, 4, 7, 42, 66},     // wider than one column: the columns count
      {3, 40, 1, 1, 3, 40, 0},
  };
  for (const auto& c : cases) {
    ui.SetMouseZoneCount(0);
    ui.AddMouseZone(1, 1, 1, 1, 'a', 0);
    ui.AddMouseZone(c.row, c.col, c.height, c.width, 0, 0);
    input.Wait(0.5).Press(c.row, c.col).Move(c.releaseRow, c.releaseCol).Wait(0.2)
        .Release(c.releaseRow, c.releaseCol);
    auto codes = Codes(2);
    EXPECT_EQ(codes, (std::vector<int>{0})) << c.releaseRow << "," << c.releaseCol;
    EXPECT_EQ(ui.SliderValue(), c.percent) << "zone " << c.height << "x" << c.width << " release "
                                           << c.releaseRow << "," << c.releaseCol;
  }
}

}  // namespace
}  // namespace stk::textui
