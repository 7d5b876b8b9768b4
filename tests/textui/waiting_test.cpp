// A screen that waits for input asks the backend for as few wake-ups as
// there are events or real deadlines; on the virtual clock the deadlines
// (the held button's repeat, timed messages) still fall where they did.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "textui/headless.h"
#include "textui/ui.h"

namespace stk::textui {
namespace {

// Counts the looks at the input that may sleep.
class CountingBackend : public HeadlessBackend {
 public:
  int waits = 0;
  std::optional<InputEvent> WaitEvent(double seconds) override {
    if (seconds > 0) ++waits;
    return HeadlessBackend::WaitEvent(seconds);
  }
};

class Waiting : public ::testing::Test {
 protected:
  CountingBackend input;
  Ui ui{input};

  // A screen's loop: poll until a keystroke is there, take it.
  int NextKey(int zones) {
    while (!ui.PollInput(zones)) {
    }
    ui.WaitKey();
    return ui.LastKey();
  }
};

TEST_F(Waiting, TenSecondsWithoutInputCostOneWakeUp) {
  ui.AddMouseZone(25, 1, 1, 10, 0, key::F1);
  input.Wait(10).Type("x");
  double start = ui.Now();
  EXPECT_EQ(NextKey(1), 'x');
  EXPECT_NEAR(ui.Now() - start, 10.0, 1e-9);
  EXPECT_LE(input.waits, 2);
}

TEST_F(Waiting, WaitKeySleepsUntilTheKey) {
  input.Wait(3).Type("y");
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 'y');
  EXPECT_LE(input.waits, 2);
}

TEST_F(Waiting, EveryMouseEventWakesThePollOnce) {
  ui.AddMouseZone(5, 5, 1, 10, 'z', 0);
  input.Move(1, 1).Wait(2).Move(2, 2).Wait(2).Click(5, 6);
  EXPECT_EQ(NextKey(1), 'z');
  EXPECT_LE(input.waits, 6);
}

TEST_F(Waiting, AButtonHeldOutsideTheZonesOrForTheReleaseDoesNotRepeat) {
  ui.AddMouseZone(5, 5, 1, 10, 'z', 0);
  input.Press(20, 20).Wait(5).Release(20, 20).Type("k");
  EXPECT_EQ(NextKey(1), 'k');
  EXPECT_LE(input.waits, 4);

  // Taken from a zone, then held: a screen that waits for the release
  // (PollInput(0)) sleeps until it comes.
  input.Press(5, 6).Wait(5).Release(5, 6);
  EXPECT_EQ(NextKey(1), 'z');
  int before = input.waits;
  while (ui.MouseLeftDown() && !ui.PollInput(0)) {
  }
  EXPECT_FALSE(ui.MouseLeftDown());
  EXPECT_LE(input.waits - before, 3);
}

TEST_F(Waiting, ATimedMessageEndsOnTimeAndKeysTypedMeanwhileWait) {
  input.Wait(0.5).Type("a").Wait(5).Type("b");
  ui.WriteAt(10, 1, "Zu gro\xE1" "er Wert!", 0x07);
  double start = ui.Now();
  ui.Sleep(2.0);
  EXPECT_NEAR(ui.Now() - start, 2.0, 1e-9);
  EXPECT_TRUE(input.EverShowed("Zu gro\xE1" "er Wert!")) << "shown before the pause";
  EXPECT_EQ(NextKey(0), 'a');
  EXPECT_NEAR(ui.Now() - start, 2.0, 1e-9) << "the key came during the pause";
  EXPECT_EQ(NextKey(0), 'b');
  EXPECT_NEAR(ui.Now() - start, 7.0, 1e-9);
}

}  // namespace
}  // namespace stk::textui
