/*
 * Runs the converter inside the whole program: scripted keys reach it by F5 and E, and the tests
 * then read text, cells and page numbers from the finished run.
 */
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "tests/support/program_harness.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

namespace key = textui::key;

// Puts a short wait after each key, so the keys arrive one by one.
void Type(ProgramRun& run, std::initializer_list<textui::KeyWord> keys) {
  for (auto k : keys) run.input().Key(k).Wait(0.05);
}

TEST(ConverterInTheProgram, ConvertsOnTheShippedPages) {
  ProgramRun run;
  Type(run, {key::wF(5), key::wChar('E'), key::wRight, key::wEnter, key::wChar('5'), key::wEnter});
  ASSERT_TRUE(run.Run().scriptUsedUp);
  EXPECT_EQ(run.ui().visiblePage(), 2);
  EXPECT_EQ(run.Text(20, 10, 24), Cp437(" 5 J ↔ 1.38889E-6 kWh   "));
  EXPECT_EQ(run.Text(23, 8, 20), Cp437("Eine Taste drücken.."));
}

TEST(ConverterInTheProgram, EscShowsPageZeroAndTheMainMenu) {
  // The first run stops after F5 and supplies the screen and cell map that Esc must bring back.
  ProgramRun menu;
  menu.input().Key(key::wF(5));
  menu.Run();
  ProgramRun run;
  Type(run, {key::wF(5), key::wChar('E'), key::wChar('+'), key::wDown, key::wEsc});
  ASSERT_TRUE(run.Run().scriptUsedUp);
  EXPECT_EQ(run.ui().visiblePage(), 0);
  EXPECT_EQ(run.ui().activePage(), 0);
  EXPECT_EQ(run.ScreenUtf8(), menu.ScreenUtf8());
  // The pressure page keeps no mark; the cell map on page 1 is untouched.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_EQ(run.ui().CellAt(3, 8 + 2 * i, 36 + 6 * j).ch, 249);
  // Stops at the first differing cell instead of reporting up to 2000.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      ASSERT_EQ(run.ui().CellAt(1, r, c), menu.ui().CellAt(1, r, c)) << r << "," << c;
}

}  // namespace
}  // namespace stk::test
