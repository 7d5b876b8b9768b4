/*
 * Checks how scripted keystrokes turn into key codes, returned texts and passing time. The first
 * two tests work on key words alone; the others script the fixture's input and then drive ui
 * through calls such as ReadKeyNoWait, PollInput, WaitKey and Sleep. A scripted Wait runs on the
 * clock that ui.Now() reports, so keys have to be scripted before the call that waits for them.
 * Waiting with nothing left in the script ends in ScriptExhausted, which keeps a wrong test from
 * hanging.
 */
#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

using Keyboard = UiTest;

// A low byte from 1 to 127 is the code itself; with 0 or a byte from 128 up the high byte is
// taken. So 0x48E0 gives 0x48 = 72, the same number as 'H', and code that must tell Up from
// Shift+H has to look at the whole key word.
TEST(KeyCode, CharacterCodeBelow128ElseScanCode) {
  struct Case {
    KeyWord word;
    int code;
  } cases[] = {
      {key::wEnter, 13}, {key::wEsc, 27}, {key::wF(1), 59}, {key::wF(10), 68},
      {key::wUp, 72},    {MakeKeyWord(0x48, 0xE0), 72},    // grey Up of the extended keyboard
      {key::wChar('H'), 72},                               // Shift+H is Up
      {key::wChar('P'), 80},                               // and Shift+P is Down
      {key::wChar(0x81), 0x1A},                            // ü: the scan code of its key
      {MakeKeyWord(0, 0), 0},                              // the slider keystroke
      {key::wAltF(1), 104},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyCodeOf(c.word), c.code) << std::hex << c.word;
}

// Both characters of a key share its scan code, and z and y lie as on a German keyboard: 'z' is
// 0x15, 'y' 0x2C. A character without a key gets scan code 0 but keeps its low byte.
TEST(KeyWords, TypedCharactersGetTheirGermanKeyboardScanCode) {
  struct Case {
    unsigned char ch;
    int scan;
  } cases[] = {
      {'a', 0x1E}, {'A', 0x1E}, {'h', 0x23}, {'z', 0x15}, {'Z', 0x15}, {'y', 0x2C}, {'Y', 0x2C},
      {'m', 0x32}, {'1', 0x02}, {'!', 0x02}, {'0', 0x0B}, {'=', 0x0B}, {0x15, 0x04},  // §
      {0xE1, 0x0C}, {'?', 0x0C},                                                       // ß
      {0x81, 0x1A}, {0x9A, 0x1A}, {0x94, 0x27}, {0x99, 0x27}, {0x84, 0x28}, {0x8E, 0x28},
      {'+', 0x1B}, {'*', 0x1B}, {'#', 0x2B}, {'\'', 0x2B}, {'^', 0x29}, {0xF8, 0x29},  // °
      {'<', 0x56}, {'>', 0x56}, {',', 0x33}, {';', 0x33}, {'.', 0x34}, {':', 0x34},
      {'-', 0x35}, {'_', 0x35}, {'@', 0x10}, {'\\', 0x0C}, {'`', 0x0D},
      {' ', 0x39}, {13, 0x1C}, {27, 0x01}, {9, 0x0F}, {8, 0x0E},
      {0x82, 0x00},  // é has no key of its own
  };
  for (const auto& c : cases) {
    KeyWord w = key::wChar(c.ch);
    EXPECT_EQ(w >> 8, c.scan) << "character " << int(c.ch);
    EXPECT_EQ(w & 0xFF, c.ch) << "character " << int(c.ch);
  }
}

// The text holds the character byte where LastKey holds the key code: ü returns the byte 0x81 but
// sets 0x1A. The explicit string lengths keep the zero byte in front, at which a plain literal
// would end.
TEST_F(Keyboard, ReadKeyNoWaitReturnsOneCharacterOrZeroAndTheScanCode) {
  struct Case {
    KeyWord word;
    std::string text;
    int lastKey;
  } cases[] = {
      {key::wChar('a'), "a", 'a'},
      {MakeKeyWord(0, 0), std::string("\0\0", 2), 0},
      {key::wChar(0x81), "\x81", 0x1A},
      {key::wEnter, "\r", 13},
      {key::wF(1), std::string("\0;", 2), 59},
      {MakeKeyWord(0x48, 0xE0), std::string("\0H", 2), 72},
  };
  for (const auto& c : cases) input.Key(c.word);
  for (const auto& c : cases) {
    EXPECT_EQ(ui.ReadKeyNoWait(), c.text) << std::hex << c.word;
    EXPECT_EQ(ui.LastKey(), c.lastKey) << std::hex << c.word;
  }
  // Nothing waiting: an empty text, and LastKey stays.
  EXPECT_EQ(ui.ReadKeyNoWait(), "");
  EXPECT_EQ(ui.ReadKeyNoWait(), "");
  // Still the grey Up key of the last case; the two empty reads have not cleared it.
  EXPECT_EQ(ui.LastKey(), 72);
}

TEST_F(Keyboard, ReadKeyNoWaitDoesNotWaitForLaterKeys) {
  input.Wait(1.0).Type("x");
  double start = ui.Now();
  EXPECT_EQ(ui.ReadKeyNoWait(), "");
  // Exact equality, because looking takes no time; the scripted second passes only in WaitKey.
  EXPECT_EQ(ui.Now(), start);
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 'x');
  EXPECT_NEAR(ui.Now() - start, 1.0, 1e-9);
}

TEST_F(Keyboard, PollInputLeavesTheKeyInTheQueue) {
  input.Type("H");
  while (!ui.PollInput(0)) {
  }
  EXPECT_TRUE(ui.KeyWaiting());
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), key::Up);
  EXPECT_FALSE(ui.KeyWaiting());
}

TEST_F(Keyboard, AProgramWaitingAfterTheScriptIsStopped) {
  input.Type("a");
  ui.WaitKey();
  EXPECT_THROW(ui.WaitKey(), ScriptExhausted);
  EXPECT_THROW(
      {
        while (!ui.PollInput(0)) {
        }
      },
      ScriptExhausted);
  // A screen that only looks without waiting is stopped too, in the end.
  EXPECT_THROW(
      {
        for (;;) ui.ReadKeyNoWait();
      },
      ScriptExhausted);
}

TEST_F(Keyboard, TheUsersWaitsGoOnWhileTheProgramSleeps) {
  input.Wait(1.0).Type("k");
  double start = ui.Now();
  // The sleep uses up 0.6 of the 1.0 seconds, leaving 0.4 to the polls. A wait that began only
  // after the sleep would end at 1.6.
  ui.Sleep(0.6);
  while (!ui.PollInput(0)) {
  }
  EXPECT_NEAR(ui.Now() - start, 1.0, 0.03);
  // A sleep longer than the wait leaves the key due at once.
  input.Wait(0.2).Type("m");
  // Takes the k that PollInput left in the queue; otherwise the last WaitKey would return it
  // instead of the m.
  ui.WaitKey();
  ui.Sleep(2.0);
  start = ui.Now();
  ui.WaitKey();
  EXPECT_EQ(ui.LastKey(), 'm');
  EXPECT_EQ(ui.Now(), start);
}

TEST_F(Keyboard, BeepRingsTheBell) {
  ui.Beep();
  ui.Beep();
  EXPECT_EQ(ui.BeepCount(), 2);
  EXPECT_EQ(input.beeps(), 2);
}

TEST_F(Keyboard, WaitingForInputShowsTheScreen) {
  ui.WriteAt(1, 1, "shown", 0x07);
  ui.ShowCursor(3, 4);
  input.Type("a");
  ui.WaitKey();
  ASSERT_NE(input.lastFrame().page, nullptr);
  EXPECT_EQ(input.lastFrame().page[0], 's');
  EXPECT_TRUE(input.lastFrame().cursorVisible);
  EXPECT_EQ(input.lastFrame().cursorRow, 3);
  ui.HideCursor();
  // The sleep has to hand the backend a new frame, as WaitKey did above, for the hidden cursor to
  // show up there.
  ui.Sleep(0.1);
  EXPECT_FALSE(input.lastFrame().cursorVisible);
}

}  // namespace
}  // namespace stk::textui
