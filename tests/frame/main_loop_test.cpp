#include <gtest/gtest.h>

#include "core/cp437.h"
#include "table/element_access.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

// A cell position of element e (its symbol's first character).
std::pair<int, int> CellOf(ProgramRun& run, int e) {
  return {CellRowOf(run.table().elements, e), CellColumnOf(run.table().elements, e) + 1};
}

TEST(MainLoop, CursorStartsOnHydrogenWithItsInfoLine) {
  ProgramRun run;
  run.Run();
  EXPECT_EQ(CursorCells(run), std::vector<int>{1});
  EXPECT_EQ(run.Text(19, 40, 13), "1 Wasserstoff");
  EXPECT_EQ(run.Attr(19, 40), 0x03);
}

TEST(MainLoop, ArrowKeysAndTheLettersThatShareTheirCodes) {
  struct Case { std::vector<KeyWord> keys; int element; } cases[] = {
      {{key::wRight}, 2},
      {{key::wDown, key::wDown}, 11},
      {{key::wEnd, key::wLeft}, 117},
      {{key::wEnd, key::wRight}, 1},
      {KeysOf("M"), 2},
      {KeysOf("MK"), 1},
      {KeysOf("PP"), 11},   // P is Down
      {KeysOf("QQH"), 3},   // Q is PgDn, H is Up
      {KeysOf("O"), 118},   // O is End
      {KeysOf("OG"), 1},    // G is Home
      {KeysOf("PI"), 1},    // I is PgUp
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.input().Keys(c.keys);
    run.Run();
    EXPECT_EQ(CursorCells(run), std::vector<int>{c.element}) << c.element;
  }
}

TEST(MainLoop, AnUnknownKeyBeeps) {
  ProgramRun run;
  run.input().Type("x");
  run.Run();
  EXPECT_EQ(run.ui().BeepCount(), 1);
  EXPECT_EQ(CursorCells(run), std::vector<int>{1});
}

TEST(MainLoop, EscThenEnterLeavesTheScreenUnchanged) {
  ProgramRun before;
  before.Run();
  ProgramRun run;
  run.input().Key(key::wEsc);
  run.Run();
  EXPECT_NE(run.RowUtf8(7).find("Programm beenden?"), std::string::npos);
  EXPECT_EQ(run.Attr(7, 22), 0x57);
  ProgramRun confirmed;
  confirmed.input().Key(key::wEsc).Type("x").Key(key::wEnter);
  confirmed.Run();
  EXPECT_EQ(confirmed.ScreenUtf8(), before.ScreenUtf8());
  EXPECT_EQ(confirmed.ui().MouseZoneCount(), 11);
}

TEST(MainLoop, EscThenEscEndsWithAClearedScreen) {
  ProgramRun run;
  run.input().Key(key::wEsc).Key(key::wEsc);
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(out.exit.status, 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.Row(r), std::string(80, ' ')) << r;
}

TEST(MainLoop, F10ThenTheLowerButtonCarriesOn) {
  ProgramRun before;
  before.Run();
  ProgramRun run;
  run.input().Key(key::wF(10)).Click(10, 44);
  auto out = run.Run();
  EXPECT_FALSE(out.ended);
  EXPECT_EQ(run.ScreenUtf8(), before.ScreenUtf8());
  // a click on the status line's F10 field and the upper button ends it
  ProgramRun clicked;
  clicked.input().Click(25, 58).Wait(1).Click(7, 44);
  EXPECT_TRUE(clicked.Run().ended);
}

TEST(MainLoop, AClickOnACellMovesTheCursorThereAndBesideEveryCellChangesNothing) {
  ProgramRun run;
  run.Run();
  auto [row, col] = CellOf(run, 26);
  ProgramRun clicked;
  clicked.input().Click(row, col);
  clicked.Run();
  // the card is a later view; the pass starts again on hydrogen after it
  EXPECT_EQ(clicked.table().selectedElement, 26);

  ProgramRun beside;
  beside.input().Key(key::wRight).Click(6, 8);  // inside zone 1, on a grid line
  beside.Run();
  // no card; the next pass starts on hydrogen again
  EXPECT_EQ(beside.RowUtf8(4).find("KURZINFORMATION"), std::string::npos);
  EXPECT_EQ(CursorCells(beside), std::vector<int>{1});
  EXPECT_EQ(beside.ui().BeepCount(), 0);
}

TEST(MainLoop, F4HidesTheSeriesRowsAndTwiceRestoresThemExactly) {
  ProgramRun before;
  before.Run();
  ProgramRun once;
  once.input().Key(key::wF(4));
  once.Run();
  EXPECT_EQ(once.table().seriesRowsShown, 0);
  EXPECT_EQ(once.Row(21), std::string(80, '\xB1'));
  EXPECT_EQ(once.Text(18, 18, 1), Cp437("┴"));
  EXPECT_EQ(once.Text(16, 18, 1), Cp437("┼"));
  EXPECT_EQ(once.ui().MouseZoneCount(), 10);  // no zone over the hidden rows
  ProgramRun twice;
  twice.input().Key(key::wF(4)).Key(key::wF(4));
  twice.Run();
  for (int r = 19; r <= 24; ++r)
    for (int c = 1; c <= 80; ++c) {
      ASSERT_EQ(twice.Text(r, c, 1), before.Text(r, c, 1)) << r << "," << c;
      ASSERT_EQ(twice.Attr(r, c), before.Attr(r, c)) << r << "," << c;
    }
  EXPECT_EQ(twice.Text(18, 18, 1), Cp437("┼"));
  EXPECT_EQ(twice.Row(18), before.Row(18));  // the bottom line of period 7 whole again
  // ">" has the code of F4
  ProgramRun typed;
  typed.input().Type(">");
  typed.Run();
  EXPECT_EQ(typed.table().seriesRowsShown, 0);
}

TEST(MainLoop, EveryPassWaitsBeforeTheCursorStarts) {
  ProgramRun run;
  double start = run.input().Now();
  run.input().Key(key::wF(4)).Key(key::wF(4));
  run.Run();
  EXPECT_GE(run.input().Now() - start, 0.89);
}

}  // namespace
}  // namespace stk::test
