/*
 * Runs the unit converter on a headless screen and checks its factors, grid cursor, value field,
 * refusals, mouse zones and help. A test queues keys and clicks on a rig, calls Run and then reads
 * the screen. Run gives true when the user has left the converter and false when the input ran out
 * while it was still waiting, so most tests expect false and look at the open page. Energy is
 * factor table 0 on page 2, pressure is table 1 on page 3; units count from 1 to 6, the given unit
 * first and the target second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/app.h"
#include "core/cp437.h"
#include "core/number_text.h"
#include "tests/support/screen_rig.h"
#include "textui/headless.h"
#include "textui/keys.h"
#include "units/unit_converter.h"

namespace stk {
namespace {

using textui::HeadlessBackend;
namespace key = textui::key;

// Remembers what row 20 showed whenever the program paused.
struct PauseRecorder : HeadlessBackend {
  // Length of the pause in seconds, and the 80 characters of row 20 at that moment.
  std::vector<std::pair<double, std::string>> pauses;
  // Takes the row from the last frame presented, so it holds what the user could see during the
  // pause. It has to be read before the base class sleeps.
  void Sleep(double seconds) override {
    std::string row;
    // Before the first frame there is no page to read, and the pause is stored with an empty row.
    // Row 20 starts at byte 19 * 160, and every second byte from there is a character.
    if (lastFrame().page)
      for (int c = 0; c < 80; ++c) row += static_cast<char>(lastFrame().page[19 * 160 + c * 2]);
    pauses.emplace_back(seconds, row);
    HeadlessBackend::Sleep(seconds);
  }
};

// The order is that of the factor table, but from 0: unit 1 of table 0 is kEnergy[0], J.
const char* const kEnergy[] = {"J", "kWh", "MeV", "kpm", "cal", "erg"};
const char* const kPressure[] = {"Pa", "bar", "atm", "mmWS", "Torr", "mbar"};

// Converter pages laid out at the places the converter relies on.
void DrawTestPage(textui::Ui& ui, int page, const char* const labels[6]) {
  // Everything below is written to this page, until the last line goes back to page 0.
  ui.SetPage(page);
  ui.FillRect(1, 1, 25, 80, ' ', 0x30);
  ui.WriteCharsAt(4, 9, "[X] [Wert eingeben] [+]");
  // The labels stand once across the top for the target and once down the side for the given unit.
  // The dots lie in rows 8, 10 to 18 and columns 36, 42 to 66.
  for (int i = 0; i < 6; ++i) {
    ui.WriteCharsAt(6, 35 + 6 * i, labels[i]);
    ui.WriteCharsAt(8 + 2 * i, 10, labels[i]);
    // F9h is 249, the dot that Marked expects, with colour 38h, in each cell without the cursor.
    for (int j = 0; j < 6; ++j) ui.WriteAt(8 + 2 * i, 36 + 6 * j, "\xF9", 0x38);
  }
  ui.FillRect(20, 1, 1, 80, '#', 0x30);  // shows where the result line ends
  // The prompt for a key is written over these 20 cells, and the tests check that the pattern
  // comes back afterwards.
  ui.FillRect(23, 8, 1, 20, 0xB1, 0x31);
  ui.WriteCharsAt(25, 58, " F1-Hilfe    Esc-Ende");
  ui.SetPage(0);
}

// The base class is built first, so its screen can already be drawn on in the constructor. Drawing
// ends on page 0, where the text "page 0" later shows that leaving the converter brings that page
// back unharmed.
struct Rig : test::ScreenRig<Rig, PauseRecorder> {
  ConversionTable factors = BuildConversionTable();
  Rig() : ScreenRig("stk-units-none") {
    DrawTestPage(ui, 2, kEnergy);
    DrawTestPage(ui, 3, kPressure);
    ui.WriteCharsAt(1, 1, "page 0");
  }
  // Can be called again on the same rig: the screen stays as the last run left it, and the
  // converter opens anew.
  bool Run() {
    return RunScreen([&](App& a) { RunUnitConverter(a, factors); });
  }
  // The result line is 58 characters wide, columns 10 to 67.
  std::string Line() { return ui.ReadChars(20, 10, 58); }
  // Grid cells showing the square on a page, as (row, column) indices.
  std::vector<std::pair<int, int>> Marked(int page) {
    // Checks the whole grid while it collects: a cell that shows neither the square nor the
    // untouched dot in its right colour fails the test. An empty result thus means a clean grid,
    // not just a missing cursor.
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        auto cell = ui.CellAt(page, CellScreenRow(i), CellScreenColumn(j));
        if (cell.ch == 254) {
          EXPECT_EQ(cell.attr, 0x3E);
          out.emplace_back(i, j);
        } else {
          EXPECT_EQ(cell, (textui::Cell{249, 0x38})) << page << ":" << i << "," << j;
        }
      }
    return out;
  }
};

// Converts before padding, because ↔ takes three bytes in UTF-8 but one on the screen; padded the
// other way round, the line would come out too short.
std::string Fit(const std::string& utf8) {
  std::string s = Cp437(utf8);
  s.resize(58, ' ');
  return s;
}

using Cells = std::vector<std::pair<int, int>>;

TEST(ConversionTable, FactorTextsAsCarried) {
  const ConversionTable t = BuildConversionTable();
  // Table 0, from unit 1 to unit 2: 1 J in kWh.
  EXPECT_EQ(t.factor[0][1][2], "2.77778E-7");
  EXPECT_EQ(t.factor[0][5][4], "0.42680");
  EXPECT_EQ(t.factor[0][2][5], "860110");
  EXPECT_EQ(t.factor[0][6][3], "6.242E+5");
  EXPECT_EQ(t.factor[1][1][4], "1.01971E-1");
  EXPECT_EQ(t.factor[1][2][6], "1E+3");
  EXPECT_EQ(t.factor[1][3][5], "760");  // the physical atmosphere is 760 Torr by definition
  EXPECT_EQ(t.factor[0][4][3], "6.1208E+13");  // 9.80665 J in MeV
  EXPECT_EQ(t.factor[1][6][5], "7.50062E-1");
  // Every factor and its reverse multiply to 1, so no text was mistyped.
  for (int table = 0; table < 2; ++table)
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        SCOPED_TRACE(std::to_string(table) + ":" + std::to_string(i) + "," + std::to_string(j));
        if (i == j) {
          EXPECT_EQ(t.factor[table][i][j], "1");
        }
        // The texts are rounded, so the product is only close to 1: J to kWh and back gives
        // 2.77778E-7 * 3600000 = 1.0000008.
        double there = ParseNumber(t.factor[table][i][j]), back = ParseNumber(t.factor[table][j][i]);
        EXPECT_NEAR(there * back, 1.0, 2e-3);
      }
}

TEST(UnitConverter, OpensOnTheEnergyPageAtTheFirstCell) {
  Rig rig;
  // False here means that the converter is open and waiting for a key.
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.ui.visiblePage(), 2);
  EXPECT_EQ(rig.ui.activePage(), 2);
  EXPECT_EQ(rig.Line(), Fit(" 1 J ↔ 1 J"));
  EXPECT_EQ(rig.ui.CellAt(20, 10).attr, 0x71);
  // Columns 10 and 67 are the ends of the coloured line; the # on either side must survive.
  EXPECT_EQ(rig.ui.CellAt(20, 67).attr, 0x71);
  EXPECT_EQ(rig.ui.CellAt(20, 68), (textui::Cell{'#', 0x30}));
  EXPECT_EQ(rig.ui.CellAt(20, 9), (textui::Cell{'#', 0x30}));
  EXPECT_EQ(rig.Marked(2), (Cells{{1, 1}}));
  // The zones exist only while the converter is open; after Esc the count has to be 0 again.
  EXPECT_EQ(rig.ui.MouseZoneCount(), 6);
}

TEST(UnitConverter, FactorLinesAndConvertedValues) {
  // The moves choose a cell, whose factor line shows the value of 1 unit; the typed value then
  // gives the result line, as 5 * 2.77778E-7 = 1.38889E-6. A positive number keeps a blank where
  // the minus would stand, a fraction below 1 is shown without its leading zero, and a comma is
  // taken as the decimal point.
  struct Case {
    std::initializer_list<textui::KeyWord> moves;
    const char* factorLine;
    const char* typed;
    const char* resultLine;
  } cases[] = {
      {{key::wRight}, " 1 J ↔ 2.77778E-7 kWh", "5", " 5 J ↔ 1.38889E-6 kWh"},
      {{key::wDown}, " 1 kWh ↔ 3600000 J", "1", " 1 kWh ↔ 3600000 J"},
      {{key::wUp, key::wUp}, " 1 cal ↔ 4.1855 J", "1,5", " 1.5 cal ↔ 6.27825 J"},
      {{key::wChar('+'), key::wDown, key::wDown, key::wLeft, key::wLeft}, " 1 atm ↔ 760 Torr", "2",
       " 2 atm ↔ 1520 Torr"},
      {{key::wDown, key::wDown, key::wDown, key::wRight, key::wRight}, " 1 kpm ↔ 6.1208E+13 MeV", "2",
       " 2 kpm ↔ 1.22416E+14 MeV"},
      {{key::wChar('+'), key::wDown, key::wLeft}, " 1 bar ↔ 1E+3 mbar", "2", " 2 bar ↔ 2000 mbar"},
      {{}, " 1 J ↔ 1 J", "-40", "-40 J ↔-40 J"},
      {{key::wRight}, " 1 J ↔ 2.77778E-7 kWh", "0", " 0 J ↔ 0 kWh"},
      // The smallest values the line can show, and results near them.
      {{key::wEnd}, " 1 erg ↔ 1 erg", "1.2E-38", " 1.2E-38 erg ↔ 1.2E-38 erg"},
      {{key::wEnd, key::wLeft, key::wLeft, key::wLeft, key::wLeft, key::wLeft}, " 1 erg ↔ 1E-7 J", "1E-30",
       " 1E-30 erg ↔ 1E-37 J"},
      {{key::wEnd}, " 1 erg ↔ 1 erg", "1E-3", " .001 erg ↔ .001 erg"},
      {{key::wRight, key::wRight, key::wDown, key::wDown, key::wDown, key::wDown, key::wDown},
       " 1 erg ↔ 6.242E+5 MeV", "  2.5", " 2.5 erg ↔ 1560500 MeV"},
      {{key::wChar('+'), key::wRight, key::wRight, key::wRight}, " 1 Pa ↔ 1.01971E-1 mmWS", "3",
       " 3 Pa ↔ .305913 mmWS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factorLine + std::string(" / ") + c.typed);
    // The factor line is replaced by the result, so one rig stops after the moves and a second one
    // goes on to enter the value.
    Rig browse;
    for (auto k : c.moves) browse.Key(k);
    ASSERT_FALSE(browse.Run());
    EXPECT_EQ(browse.Line(), Fit(c.factorLine));

    Rig entry;
    for (auto k : c.moves) entry.Key(k);
    entry.Key(key::wEnter).Type(c.typed).Key(key::wEnter);
    ASSERT_FALSE(entry.Run());  // stopped in the wait for a key
    EXPECT_EQ(entry.Line(), Fit(c.resultLine));
    EXPECT_EQ(entry.ui.CellAt(20, 10).attr, 0x71);  // the colours stay
    EXPECT_EQ(entry.ui.ReadChars(23, 8, 20), Cp437("Eine Taste drücken.."));
    EXPECT_EQ(entry.ui.CellAt(23, 8).attr, 0x31);
    // A pause would mean that the value had been refused with a message.
    EXPECT_TRUE(entry.backend.pauses.empty());
  }
}

TEST(UnitConverter, AKeyAfterTheResultGoesBackToTheFirstCell) {
  Rig rig;
  // The Enter after 7 converts; the space only answers the prompt and must not act on the grid.
  rig.Keys({key::wChar('+'), key::wDown, key::wRight, key::wEnter}).Type("7").Key(key::wEnter).Key(key::wSpace);
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.ui.ReadChars(23, 8, 20), std::string(20, '\xB1'));
  EXPECT_EQ(rig.ui.CellAt(23, 8).attr, 0x31);
  // The page chosen with + stays; the cursor starts again at (1, 1).
  EXPECT_EQ(rig.ui.visiblePage(), 3);
  EXPECT_EQ(rig.Line(), Fit(" 1 Pa ↔ 1 Pa"));
  EXPECT_EQ(rig.Marked(3), (Cells{{1, 1}}));
  // Switching with + must take the square off the page that is left.
  EXPECT_EQ(rig.Marked(2), Cells{});
  EXPECT_EQ(rig.ui.MouseZoneCount(), 6);
}

TEST(UnitConverter, EscInTheValueFieldConvertsNothing) {
  Rig rig;
  rig.Keys({key::wDown, key::wRight, key::wEnter}).Type("12").Key(key::wEsc);
  // Esc closes only the field, not the converter. The cursor goes back from (2, 2) to the first
  // cell, as it does after a result.
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Line(), Fit(" 1 J ↔ 1 J"));
  EXPECT_EQ(rig.Marked(2), (Cells{{1, 1}}));
  EXPECT_EQ(rig.ui.ReadChars(23, 8, 20), std::string(20, '\xB1'));
}

TEST(UnitConverter, TheFieldKeepsItsUnderscoresWhileTheUserTypes) {
  const std::string field = " Wert(geg.):";
  // Four steps down lead to cal, with J as the target. No Enter follows the value, so the run
  // stops in the open field. The return type is written out because a lambda would otherwise
  // return a copy of the rig.
  auto toCalField = [](Rig& rig) -> Rig& {
    return rig.Keys({key::wDown, key::wDown, key::wDown, key::wDown, key::wEnter}).Type("1,5");
  };
  Rig typed;
  ASSERT_FALSE(toCalField(typed).Run());
  // The label takes 12 columns and the field 45, so three typed characters leave 42 underscores.
  // The cursor stands behind them, in column 10 + 12 + 3 = 25.
  EXPECT_EQ(typed.ui.ReadChars(20, 10, 57), field + "1,5" + std::string(42, '_'));
  EXPECT_EQ(typed.ui.CursorCol(), 25);
  // A place taken back shows its underscore again.
  Rig erased;
  // The two backspaces take back the 5 and the comma.
  ASSERT_FALSE(toCalField(erased).Key(key::wBackspace).Key(key::wBackspace).Run());
  EXPECT_EQ(erased.ui.ReadChars(20, 10, 57), field + "1" + std::string(44, '_'));
  Rig converted;
  // Typing over an erased place gives the same value as if nothing had been erased: "1,5" is
  // converted.
  ASSERT_FALSE(toCalField(converted).Key(key::wBackspace).Type("5").Key(key::wEnter).Run());
  EXPECT_EQ(converted.Line(), Fit(" 1.5 cal ↔ 6.27825 J"));
}

// A value that is no number, or whose value or result lies outside the
// range the line shows, is refused with a message for two seconds, and the
// field is asked again; no figure is shown for it.
TEST(UnitConverter, RefusedValuesAskAgainAfterTwoSeconds) {
  // End goes to the last cell, erg to erg; five steps left make J the target, with the factor
  // 1E-7.
  const std::initializer_list<textui::KeyWord> toJoulesFromErg = {key::wEnd, key::wLeft, key::wLeft, key::wLeft,
                                                                  key::wLeft, key::wLeft};
  // From J to MeV, factor 6.242E+12, so 1E+30 J would give 6.242E+42.
  const std::initializer_list<textui::KeyWord> toMeV = {key::wRight, key::wRight};
  struct Case {
    std::initializer_list<textui::KeyWord> moves;
    const char* typed;
    const char* message;
  } cases[] = {
      {toMeV, "1E+30", "Zu großer Wert!"},  // the result passes the range
      {toMeV, "1E+39", "Zu großer Wert!"},  // the value itself
      {toMeV, "1D400", "Zu großer Wert!"},  // beyond double too
      {toMeV, "-1E+39", "Zu großer Wert!"},  // as large below zero
      {toJoulesFromErg, "1E-40", "Zu kleiner Wert!"},   // the value itself
      {toJoulesFromErg, "1E-35", "Zu kleiner Wert!"},   // the result, 1E-42 J
      {toJoulesFromErg, "1E-400", "Zu kleiner Wert!"},  // below double too
      {toJoulesFromErg, "-1E-39", "Zu kleiner Wert!"},  // a float only as a denormal
      {toMeV, "abc", "Kein Zahlenwert!"},
      {toMeV, "", "Kein Zahlenwert!"},
      {toMeV, "1.5.2", "Kein Zahlenwert!"},
      {toMeV, "12abc", "Kein Zahlenwert!"},
      {toMeV, "1E", "Kein Zahlenwert!"},
      {toMeV, "-", "Kein Zahlenwert!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    Rig rig;
    rig.Keys(c.moves).Key(key::wEnter).Type(c.typed).Key(key::wEnter);
    // Taken before the run, so that the clock can show below that the message really held for two
    // seconds.
    const double start = rig.backend.Now();
    ASSERT_FALSE(rig.Run());  // stopped in the fresh field
    // One refusal means one pause. ASSERT is needed, as the lines below read the first entry.
    ASSERT_EQ(rig.backend.pauses.size(), 1u);
    EXPECT_EQ(rig.backend.pauses[0].first, 2.0);
    const std::string message = Cp437(c.message);
    // Column 10 is index 9 of the recorded row. The message is filled up with blanks, so nothing
    // of the field may show beside it.
    EXPECT_EQ(rig.backend.pauses[0].second.substr(9, 58), message + std::string(58 - message.size(), ' '));
    EXPECT_GE(rig.backend.Now() - start, 2.0);
    // The fresh field is empty again: 12 characters of label, 45 underscores and the blank in
    // column 67.
    EXPECT_EQ(rig.ui.ReadChars(20, 10, 58), " Wert(geg.):" + std::string(45, '_') + " ");
  }
  // The fresh field takes the next value typed after the message; what was
  // typed during it is dropped, not taken as the next value.
  Rig rig;
  // The 7 and its Enter come at once and so fall into the two seconds of the message. The wait of
  // 2.5 puts the 2 after it, and 2 * 6.242E+12 = 1.2484E+13 shows that only the 2 counted.
  rig.Keys({key::wRight, key::wRight, key::wEnter}).Type("1E+30").Key(key::wEnter).Type("7").Key(key::wEnter);
  rig.backend.Wait(2.5);
  rig.Type("2").Key(key::wEnter);
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.Line(), Fit(" 2 J ↔ 1.2484E+13 MeV"));
  // The largest value that still fits.
  Rig edge;
  // Entered at the first cell, J to J, so that value and result are the same number and both lie
  // just inside the range.
  edge.Keys({key::wEnter}).Type("3E+38").Key(key::wEnter);
  ASSERT_FALSE(edge.Run());
  EXPECT_EQ(edge.Line(), Fit(" 3E+38 J ↔ 3E+38 J"));
  EXPECT_TRUE(edge.backend.pauses.empty());
}

// Steps past the edge come in on the other side in the same row or column: left from (1, 1) gives
// (1, 6), up gives (6, 1).
TEST(UnitConverter, CursorKeysWrapAndJump) {
  struct Case {
    std::initializer_list<textui::KeyWord> keys;
    std::pair<int, int> cell;
  } cases[] = {
      {{key::wRight, key::wRight, key::wRight, key::wRight, key::wRight, key::wRight}, {1, 1}},
      {{key::wLeft}, {1, 6}},
      {{key::wUp}, {6, 1}},
      {{key::wDown, key::wDown, key::wDown, key::wDown, key::wDown, key::wDown}, {1, 1}},
      {{key::wEnd}, {6, 6}},
      {{key::wEnd, key::wHome}, {1, 1}},
      {{key::wDown, key::wRight, key::wDown}, {3, 2}},
      // Letters with the codes of the cursor keys act as them.
      {{key::wChar('M')}, {1, 2}},
      {{key::wChar('K')}, {1, 6}},
      {{key::wChar('H')}, {6, 1}},
      {{key::wChar('P')}, {2, 1}},
      {{key::wEnd, key::wChar('G')}, {1, 1}},
      {{key::wChar('O')}, {6, 6}},
      // Other keys change nothing; F1 shows help and comes back.
      {{key::wRight, key::wChar('x'), key::wSpace, key::wF(2), key::wF(1), key::wChar(';')}, {1, 2}},
  };
  for (const auto& c : cases) {
    // A new rig for each case, since the keys count from the first cell.
    Rig rig;
    for (auto k : c.keys) rig.Key(k);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.Marked(2), (Cells{c.cell})) << c.cell.first << "," << c.cell.second;
    // The labels count from 0 and the cells from 1.
    const std::string given = kEnergy[c.cell.first - 1], target = kEnergy[c.cell.second - 1];
    EXPECT_EQ(rig.Line(), Fit(" 1 " + given + " ↔ " + rig.factors.factor[0][c.cell.first][c.cell.second] +
                              " " + target));
  }
}

// "+" switches between the energy and the pressure page and keeps the cell.
TEST(UnitConverter, PlusSwitchesThePageAndKeepsTheCell) {
  struct Case {
    // The second case moves right between two switches: from (2, 2) on the pressure page to (2,
    // 3), which is then the cell on the energy page.
    std::vector<textui::KeyWord> keys;
    int page;
    const char* line;
    Cells marked;
  };
  const Case cases[] = {
      {{key::wDown, key::wRight, key::wChar('+')}, 3, " 1 bar ↔ 1 bar", {{2, 2}}},
      {{key::wDown, key::wRight, key::wChar('+'), key::wRight, key::wChar('+')}, 2, " 1 kWh ↔ 2.247E+19 MeV",
       {{2, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Rig rig;
    for (auto k : c.keys) rig.Key(k);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.ui.visiblePage(), c.page);
    EXPECT_EQ(rig.ui.activePage(), c.page);
    EXPECT_EQ(rig.Line(), Fit(c.line));
    EXPECT_EQ(rig.Marked(c.page), c.marked);
    // 5 minus the page gives the other one, 2 for 3 and 3 for 2; no square may be left there.
    EXPECT_EQ(rig.Marked(5 - c.page), Cells{});
  }
}

TEST(UnitConverter, EscShowsPageZeroAndReopeningStartsAfresh) {
  Rig rig;
  rig.Keys({key::wChar('+'), key::wEnd, key::wEsc});
  // True, because Esc at the grid leaves the converter.
  ASSERT_TRUE(rig.Run());
  EXPECT_EQ(rig.ui.visiblePage(), 0);
  EXPECT_EQ(rig.ui.activePage(), 0);
  EXPECT_EQ(rig.ui.ReadChars(1, 1, 6), "page 0");
  EXPECT_EQ(rig.ui.MouseZoneCount(), 0);
  // The square at the last cell is taken away before page 0 is shown, or it would still stand
  // there on reopening.
  EXPECT_EQ(rig.Marked(3), Cells{});
  // The script is used up, so this second run stops on the opening screen. It starts on the energy
  // page although the first run was left on the pressure page.
  ASSERT_FALSE(rig.Run());
  EXPECT_EQ(rig.ui.visiblePage(), 2);
  EXPECT_EQ(rig.Marked(2), (Cells{{1, 1}}));
  EXPECT_EQ(rig.Marked(3), Cells{});
  EXPECT_EQ(rig.Line(), Fit(" 1 J ↔ 1 J"));
}

// A cell answers to its dot and two columns on either side: columns 34 to 38 belong to the first,
// 39 is a gap, and 40 starts the second.
TEST(UnitConverter, GridClicksSelectOnlyCells) {
  struct Case {
    int row, col;
    std::pair<int, int> cell;
  } cases[] = {
      {10, 42, {2, 2}}, {18, 68, {6, 6}}, {8, 34, {1, 1}}, {12, 38, {3, 1}}, {14, 40, {4, 2}},
      {16, 64, {5, 6}},
      // Gap rows and gap columns change nothing.
      {9, 42, {1, 2}}, {11, 36, {1, 2}}, {10, 39, {1, 2}}, {10, 45, {1, 2}}, {18, 63, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    Rig rig;
    // Starts one cell to the right, so that a click without effect, which leaves (1, 2), can be
    // told from one that selects (1, 1).
    rig.Key(key::wRight);
    rig.backend.Click(c.row, c.col).Wait(0.01);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.Marked(2), (Cells{c.cell}));
  }
}

TEST(UnitConverter, TheZonesActAsTheirKeys) {
  {
    Rig rig;  // the close box
    // Row 4, column 10 is the X of "[X]", which the test page writes from column 9.
    rig.backend.Click(4, 10);
    EXPECT_TRUE(rig.Run());
    EXPECT_EQ(rig.ui.visiblePage(), 0);
  }
  {
    Rig rig;  // the exit field of the status line
    // The status text starts in column 58, so "Esc-Ende" covers columns 71 to 78.
    rig.backend.Click(25, 75);
    EXPECT_TRUE(rig.Run());
  }
  {
    Rig rig;  // the value field
    rig.Key(key::wRight);
    // The click opens the value field as Enter does, and keeps the chosen cell: the 5 is converted
    // to kWh.
    rig.backend.Click(4, 20).Wait(0.01);
    rig.Type("5").Key(key::wEnter);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.Line(), Fit(" 5 J ↔ 1.38889E-6 kWh"));
  }
  {
    Rig rig;  // the switch field, then help
    // Column 31 is the end of "[+]", and column 60 lies in "F1-Hilfe". The pressure page must
    // still be the visible one after the help click.
    rig.backend.Click(4, 31).Wait(0.01).Click(25, 60).Wait(0.01);
    ASSERT_FALSE(rig.Run());
    EXPECT_EQ(rig.ui.visiblePage(), 3);
    EXPECT_EQ(rig.Line(), Fit(" 1 Pa ↔ 1 Pa"));
  }
}

TEST(UnitConverter, F1ShowsTheHelpTopicEinheiten) {
  const std::string dir = STK_TEST_PROGRAM_DIR;
  // The help text comes from the program's own file; without it the test is skipped, not failed.
  if (!std::filesystem::exists(dir + "PSE_HELP.BCT")) GTEST_SKIP() << "no PSE_HELP.BCT";
  Rig rig;
  rig.host.currentDirectory = dir;
  rig.Keys({key::wRight, key::wF(1)});
  ASSERT_FALSE(rig.Run());
  bool shown = false;
  // Searches all 25 rows, so the test doesn't depend on where the viewer places the title.
  for (int r = 1; r <= 25; ++r) shown |= rig.ui.ReadChars(r, 1, 80).find("Energie und Druck umrechnen") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(rig.ui.visiblePage(), 2);
  Rig back;
  back.host.currentDirectory = dir;
  // This Esc closes the help and not the converter. The second step to the right then goes from
  // (1, 2) to (1, 3).
  back.Keys({key::wRight, key::wF(1), key::wEsc, key::wRight});
  ASSERT_FALSE(back.Run());
  // The viewer leaves the page as it was: the grid goes on from the same cell.
  EXPECT_EQ(back.Marked(2), (Cells{{1, 3}}));
  EXPECT_EQ(back.Line(), Fit(" 1 J ↔ 6.242E+12 MeV"));
  EXPECT_EQ(back.ui.ReadChars(25, 58, 21), " F1-Hilfe    Esc-Ende");
}

// The pages as the program ships them in its screen image.
TEST(UnitConverter, OnTheShippedPages) {
  const std::string path = std::string(STK_TEST_PROGRAM_DIR) + "PSE_MASK.BLD";
  std::ifstream in(path, std::ios::binary);
  if (!in) GTEST_SKIP() << "no " << path;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file must be long enough before its first seven bytes are cut off; substr would throw on a
  // shorter one.
  ASSERT_GE(bytes.size(), 7u + 16288u);
  Rig rig;
  // Replaces the pages drawn by the rig, so the places the converter relies on are checked against
  // the real ones.
  rig.ui.LoadVideoImage(bytes.substr(7));
  const char* const* labels[] = {kEnergy, kPressure};
  // t is both the factor table and, with 2 added, the page.
  for (int t = 0; t < 2; ++t) {
    for (int c = 8; c < 28; ++c) EXPECT_EQ(rig.ui.CellAt(2 + t, 23, c).ch, 0xB1) << t << ":" << c;
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        SCOPED_TRACE(std::to_string(t) + ":" + std::to_string(i) + "," + std::to_string(j));
        // The shipped grid must hold plain dots: a square saved in the image would stay as a
        // second cursor.
        EXPECT_EQ(rig.ui.CellAt(2 + t, CellScreenRow(i), CellScreenColumn(j)), (textui::Cell{249, 0x38}));
        // Every cell gets its own rig and is reached from (1, 1) by i - 1 steps down and j - 1 to
        // the right. The + comes first for the pressure page, and keeps that starting cell.
        Rig cell;
        cell.ui.LoadVideoImage(bytes.substr(7));
        if (t == 1) cell.Key(key::wChar('+'));
        for (int k = 1; k < i; ++k) cell.Key(key::wDown);
        for (int k = 1; k < j; ++k) cell.Key(key::wRight);
        ASSERT_FALSE(cell.Run());
        EXPECT_EQ(cell.Line(), Fit(std::string(" 1 ") + labels[t][i - 1] + " ↔ " +
                                   cell.factors.factor[t][i][j] + " " + labels[t][j - 1]));
      }
  }
}

}  // namespace
}  // namespace stk
