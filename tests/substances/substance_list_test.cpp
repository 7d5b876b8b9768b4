// The substance list driven with keys and clicks on the headless screen.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "substances/substance_list.h"
#include "tests/substances/substance_fixture.h"
#include "tests/support/screen_rows.h"

namespace stk {
namespace {

using namespace textui::key;
using textui::KeyWord;

struct List : testing::SubstanceScreen {
  int selection = 0;
  bool returned = false;

  explicit List(std::vector<std::string> lines = testing::MadeUpRecords()) { Load(lines); }

  // Runs the list over the script; false when it was still open when the
  // script ran out (the screen then shows where it stood).
  bool Run() {
    returned = RunScreen([&](App& a) {
      if (auto chosen = SubstanceList(a, substances)) selection = *chosen;
    });
    return returned;
  }
  List& Keys(const std::vector<KeyWord>& keys) {
    backend.Keys(keys);
    return *this;
  }
  List& Repeat(KeyWord key, int n) {
    for (int i = 0; i < n; ++i) backend.Key(key);
    return *this;
  }
  List& Click(int row, int col) {
    backend.Wait(0.5).Click(row, col).Wait(0.5);
    return *this;
  }
  List& Type(const std::string& text) {
    backend.Type(text);
    return *this;
  }
  // Entry number shown on a list row (0 for a blank row).
  int RecordOn(int row) const { return std::atoi(Row(row, 3, 3).c_str()); }
  int TopRecord() const { return RecordOn(5); }
  int BarRow() const {
    int found = 0;
    for (int r = 5; r <= 23; ++r)
      if (ui.CellAt(r, 3).attr == 0x74) {
        EXPECT_EQ(found, 0) << "two bars";
        found = r;
      }
    return found;
  }
  int Highlighted() const { return RecordOn(BarRow()); }
  int MarkerRow() const {
    for (int r = 6; r <= 22; ++r)
      if (ui.CellAt(r, 78).ch == 0xFE) return r;
    return 0;
  }
};

TEST(SubstanceList, WindowHeaderRuleRowsBarAndStatusLine) {
  List l;
  l.Run();
  // Frame style 2; the header, the rule, the first 19 list lines and the
  // scroll bar with its marker on row 6.
  EXPECT_EQ(test::ScreenRows(l.ui, 2, 7), (std::vector<std::string>{
      "╔══════════════════════════════════════════════════════════════════════════════╗",
      "║ Nr.  Stoffbezeichnung                 Synonym                Gef.Bez. alt    ║",
      "║ ──────────────────────────────────────────────────────────────────────────── ║",
      "║   1  Stoff 001                        Syn 001                Xi            ▲ ║",
      "║   2  Stoff 002                        Syn 002                Xi            ■ ║",
      "║   3  Stoff 003                        Syn 003                Xi            ▒ ║",
  }));
  EXPECT_EQ(test::ScreenRows(l.ui, 23, 25), (std::vector<std::string>{
      "║  19  Stoff 019                        Syn 019                Xi            ▼ ║",
      "╚══════════════════════════════════════════════════════════════════════════════╝",
      " F1-Hilfe │ F2-Suchen  │ Esc-Exit │ <┘-Wählen │                                 ",
  }));
  EXPECT_EQ(l.ui.CellAt(2, 1).attr, 0x30);
  EXPECT_EQ(l.ui.CellAt(3, 3).attr, 0x3E);
  EXPECT_EQ(l.ui.CellAt(4, 78).attr, 0x3E);
  for (int r = 5; r <= 23; ++r) EXPECT_EQ(l.RecordOn(r), r - 4) << r;
  EXPECT_EQ(l.Row(5, 3, 69), l.substances.listLines[1]);
  EXPECT_EQ(l.BarRow(), 5);
  for (int c = 3; c <= 71; ++c) EXPECT_EQ(l.ui.CellAt(5, c).attr, 0x74) << c;
  EXPECT_EQ(l.ui.CellAt(5, 72).attr, 0x3E);
  EXPECT_EQ(l.ui.CellAt(6, 3).attr, 0x30);
  EXPECT_EQ(l.ui.CellAt(25, 2).attr, 0x1E);
  EXPECT_EQ(l.ui.CellAt(25, 4).attr, 0x13);
  EXPECT_EQ(l.MarkerRow(), 6);
  EXPECT_EQ(l.ui.MouseZoneCount(), 7);
}

TEST(SubstanceList, EscReturnsNothingAndRestoresTheScreen) {
  List l;
  l.ui.FillRect(1, 1, 25, 80, 'x', 0x12);
  auto before = l.ui.SaveRect(2, 1, 23, 80);
  l.selection = 42;
  l.Keys({wDown, wEsc});
  ASSERT_TRUE(l.Run());
  EXPECT_EQ(l.selection, 42);
  EXPECT_EQ(l.ui.SaveRect(2, 1, 23, 80), before);
  EXPECT_EQ(l.ui.MouseZoneCount(), 0);
  EXPECT_EQ(l.ui.WindowCount(), 0);
}

TEST(SubstanceList, ReturnChoosesTheHighlightedRecord) {
  List l;
  l.Repeat(wDown, 30).Keys({wEnter});
  ASSERT_TRUE(l.Run());
  EXPECT_EQ(l.selection, 31);
  EXPECT_EQ(l.ui.MouseZoneCount(), 0);
}

TEST(SubstanceList, DownScrollsUntilTheLastPageAndStopsOnTheLastRecord) {
  List l;
  l.Repeat(wDown, 18);
  l.Run();
  EXPECT_EQ(l.TopRecord(), 1);
  EXPECT_EQ(l.BarRow(), 23);

  List m;
  m.Repeat(wDown, 18 + 220);  // 220 scrolls reach TopRecord 221
  m.Run();
  EXPECT_EQ(m.TopRecord(), 221);
  EXPECT_EQ(m.BarRow(), 23);
  EXPECT_EQ(m.Highlighted(), 239);
  EXPECT_EQ(m.RecordOn(23), 239);
  EXPECT_EQ(m.MarkerRow(), 6 + (92 * 16 + 50) / 100);

  List n;
  n.Repeat(wDown, 18 + 220 + 5);
  n.Run();
  EXPECT_EQ(n.TopRecord(), 221);
  EXPECT_EQ(n.Highlighted(), 239);
  EXPECT_EQ(n.backend.beeps(), 0) << "an impossible move is silent";
}

TEST(SubstanceList, UpScrollsBackAndStopsOnRecordOne) {
  List l;
  l.Repeat(wDown, 18 + 3).Repeat(wUp, 18 + 1);
  l.Run();
  EXPECT_EQ(l.TopRecord(), 3);
  EXPECT_EQ(l.BarRow(), 5);
  EXPECT_EQ(l.RecordOn(23), 21);

  List m;
  m.Repeat(wUp, 3);
  m.Run();
  EXPECT_EQ(m.TopRecord(), 1);
  EXPECT_EQ(m.BarRow(), 5);
  EXPECT_EQ(m.backend.beeps(), 0);
}

TEST(SubstanceList, PageKeysEndAndHome) {
  struct Case {
    const char* what;
    std::vector<KeyWord> keys;
    int top, barRow, highlighted;
  } cases[] = {
      {"PgDn moves a page and the bar to row 5", {wDown, wDown, wPgDn}, 20, 5, 20},
      {"PgUp keeps the bar's row", {wPgDn, wPgDn, wDown, wDown, wPgUp}, 20, 7, 22},
      {"PgUp stops at record 1", {wPgDn, wDown, wPgUp, wPgUp}, 1, 6, 2},
      {"End keeps the bar's row", {wDown, wDown, wDown, wEnd}, 221, 8, 224},
      {"End on the last page does nothing", {wEnd, wDown, wEnd}, 221, 6, 222},
      {"PgDn on the last page does nothing", {wEnd, wPgDn}, 221, 5, 221},
      {"Home puts record 1 on the bar", {wEnd, wDown, wDown, wHome}, 1, 5, 1},
      {"PgDn from 210 goes past 221", {wPgDn, wPgDn, wPgDn, wPgDn, wPgDn, wPgDn,  // 115
                                       wPgDn, wPgDn, wPgDn, wPgDn, wPgDn,          // 210
                                       wPgDn}, 229, 5, 229},
  };
  for (const auto& c : cases) {
    List l;
    l.Keys(c.keys);
    l.Run();
    EXPECT_EQ(l.TopRecord(), c.top) << c.what;
    EXPECT_EQ(l.BarRow(), c.barRow) << c.what;
    EXPECT_EQ(l.Highlighted(), c.highlighted) << c.what;
  }
}

TEST(SubstanceList, PgDnFrom220ShowsOnlyRecord239) {
  List l;
  // Down 18 + 219 scrolls to TopRecord 220 (under 221), bar on row 23.
  l.Repeat(wDown, 18 + 219);
  l.Keys({wUp});  // bar to row 22, TopRecord stays 220
  l.Keys({wPgDn});
  l.Run();
  EXPECT_EQ(l.TopRecord(), 239);
  EXPECT_EQ(l.BarRow(), 5);
  EXPECT_EQ(l.Highlighted(), 239);
  for (int r = 6; r <= 23; ++r) EXPECT_EQ(l.Row(r, 3, 75), std::string(75, ' ')) << r;
  EXPECT_EQ(l.MarkerRow(), 6 + 16);

  List m;
  m.Repeat(wDown, 18 + 219).Keys({wPgDn, wDown, wDown, wPgDn});
  m.Run();
  EXPECT_EQ(m.Highlighted(), 239) << "nothing below the last record";
  EXPECT_EQ(m.TopRecord(), 239);
}

TEST(SubstanceList, TrackClicksAtTopAndBottomAndTheArrows) {
  List l;
  l.Click(22, 78);  // 100 %
  l.Run();
  EXPECT_EQ(l.TopRecord(), 239);
  EXPECT_EQ(l.BarRow(), 5);
  EXPECT_EQ(l.RecordOn(6), 0);
  EXPECT_EQ(l.MarkerRow(), 22);

  List m;
  m.Keys({wPgDn, wPgDn}).Click(6, 78);  // 0 %
  m.Run();
  EXPECT_EQ(m.TopRecord(), 1);
  EXPECT_EQ(m.Highlighted(), 1);
  EXPECT_EQ(m.MarkerRow(), 6);

  List n;
  n.Click(14, 78);  // 50 % -> 119
  n.Run();
  EXPECT_EQ(n.TopRecord(), 119);

  List arrows;
  arrows.Click(23, 78).Click(23, 78).Click(23, 78).Click(5, 78);
  arrows.Run();
  EXPECT_EQ(arrows.BarRow(), 7);
  EXPECT_EQ(arrows.Highlighted(), 3);
  EXPECT_EQ(arrows.backend.beeps(), 0);
}

TEST(SubstanceList, LetterKeysShareTheCodesOfTheCursorAndFunctionKeys) {
  // G Home, H Up, I PgUp, O End, P Down, Q PgDn.
  struct Case {
    const char* typed;
    int topRecord, barRow;
  } const cases[] = {
      {"PPP", 1, 8}, {"QQPH", 39, 5}, {"OPI", 202, 6}, {"OPG", 1, 5},
  };
  for (const auto& c : cases) {
    List l;
    l.Type(c.typed);
    l.Run();
    EXPECT_EQ(l.TopRecord(), c.topRecord) << c.typed;
    EXPECT_EQ(l.BarRow(), c.barRow) << c.typed;
  }
  // "<" is F2: the search prompt appears in the bottom frame.
  List p;
  p.Type("<");
  p.Run();
  EXPECT_EQ(p.Row(24, 3, 9), " Suchen: ");
  // Other keys beep and change nothing.
  List q;
  q.Type("xA1");
  q.Keys({wF(3)});
  q.Run();
  EXPECT_EQ(q.backend.beeps(), 4);
  EXPECT_EQ(q.BarRow(), 5);
}

TEST(SubstanceList, F1OpensTheHelpAndTheListStaysAsItWas) {
  List l;
  l.Repeat(wDown, 4);
  l.Run();
  auto before = l.ui.SaveRect(1, 1, 25, 80);
  List m;
  m.Repeat(wDown, 4).Type(";");
  m.Run();
  EXPECT_EQ(m.ui.SaveRect(1, 1, 25, 80), before);
}

}  // namespace
}  // namespace stk

namespace stk {
namespace {

// Records with names and synonyms for the search.
std::vector<std::string> SearchRecords() {
  auto lines = testing::MadeUpRecords();
  lines[49] = testing::Record(50, "NATRIUMCHLORID", "Syn 050");
  lines[119] = testing::Record(120, "Stoff 120", "Kochsalz");
  lines[229] = testing::Record(230, "Zielstoff", "Syn 230");
  return lines;
}

struct Search : List {
  Search() : List(SearchRecords()) {
    backend.onSleep = [this](double seconds) {
      sleeps.push_back(seconds);
      frameDuringSleep = Row(24, 1, 80);
    };
  }
  std::vector<double> sleeps;
  std::string frameDuringSleep;
};

TEST(SubstanceSearch, PromptAndFieldInTheBottomFrame) {
  Search s;
  s.Keys({wF(2)}).Type("Koch");
  s.Run();
  // The field starts on the prompt's last blank.
  EXPECT_EQ(s.Row(24, 3, 8), " Suchen:");
  EXPECT_EQ(s.ui.CellAt(24, 3).attr, 0x3E);
  EXPECT_EQ(s.Row(24, 11, 30), "Koch" + std::string(26, ' '));
  for (int c = 11; c <= 40; ++c) EXPECT_EQ(s.ui.CellAt(24, c).attr, 0x70) << c;
  EXPECT_EQ(s.ui.CellAt(24, 41).ch, 0xCD) << "the frame goes on after the field";
}

TEST(SubstanceSearch, FoundRecordStandsOnRow5WithTheBar) {
  Search s;
  s.Repeat(wDown, 3).Keys({wF(2)}).Type("Kochsalz").Keys({wEnter});
  s.Run();
  Search chosen;
  chosen.Repeat(wDown, 3).Keys({wF(2)}).Type("Kochsalz").Keys({wEnter, wDown, wEnter});
  ASSERT_TRUE(chosen.Run());
  EXPECT_EQ(chosen.selection, 121);
  EXPECT_EQ(s.TopRecord(), 120);
  EXPECT_EQ(s.BarRow(), 5);
  EXPECT_TRUE(s.sleeps.empty());
  EXPECT_EQ(s.Row(24, 3, 42), std::string(42, '\xCD')) << "the frame line is back";
  EXPECT_EQ(s.ui.MouseZoneCount(), 7);
}

TEST(SubstanceSearch, NotFoundShowsTheMessageForOneAndAHalfSeconds) {
  Search s;
  s.Keys({wPgDn, wDown, wDown, wF(2)}).Type("natrium").Keys({wEnter});
  s.Run();
  ASSERT_EQ(s.sleeps.size(), 1u);
  EXPECT_DOUBLE_EQ(s.sleeps[0], 1.5);
  EXPECT_EQ(s.frameDuringSleep.substr(10, 28), " Suchbegriff nicht gefunden!");
  EXPECT_EQ(s.Row(24, 3, 42), std::string(42, '\xCD'));
  // The page is drawn again from the unchanged TopRecord, bar on row 5.
  EXPECT_EQ(s.TopRecord(), 20);
  EXPECT_EQ(s.BarRow(), 5);
}

TEST(SubstanceSearch, PatternsTable) {
  struct Case {
    std::string pattern;
    KeyWord end;
    int top;  // after PgDn TopRecord is 20; a failed search keeps it
  } cases[] = {
      {"NATRIUM", wEnter, 50},    // in capitals as stored
      {"Natrium", wEnter, 20},    // case-sensitive: not found
      {"   ", wEnter, 1},         // blanks only: record 1
      {"", wEnter, 1},            // empty: record 1
      {"Syn 077", wEnter, 77},    // synonym column
      {"Stoff 12", wEnter, 120},  // the first in file order of 120..129
      {"Zielstoff", wEsc, 230},   // Esc does not cancel
      {"Xi", wEnter, 20},         // the symbol column is not searched
  };
  for (const auto& c : cases) {
    Search s;
    s.Keys({wPgDn, wF(2)}).Type(c.pattern).Keys({c.end});
    s.Run();
    EXPECT_EQ(s.TopRecord(), c.top) << "'" << c.pattern << "'";
    EXPECT_EQ(s.BarRow(), 5) << "'" << c.pattern << "'";
  }
}

TEST(SubstanceSearch, OnTheLastPageTheSearchChangesNothing) {
  Search s;
  s.Keys({wEnd, wDown, wF(2)}).Type("Kochsalz").Keys({wEnter});
  s.Run();
  EXPECT_EQ(s.TopRecord(), 221);
  EXPECT_EQ(s.BarRow(), 6);
  EXPECT_TRUE(s.sleeps.empty());

  Search t;
  t.Keys({wEnd, wF(2)}).Type("gibt es nicht").Keys({wEnter});
  t.Run();
  EXPECT_EQ(t.sleeps.size(), 1u) << "the message still shows";
  EXPECT_EQ(t.TopRecord(), 221);
}

TEST(SubstanceSearch, FindSubstanceLooksAtNameAndSynonymColumnsOnly) {
  List l(SearchRecords());
  EXPECT_EQ(FindSubstance(l.substances, "Zielstoff   "), 230);
  EXPECT_EQ(FindSubstance(l.substances, "Xi"), 0) << "the symbol column is not searched";
  EXPECT_EQ(FindSubstance(l.substances, "Syn 239"), 239);
  EXPECT_EQ(IndexToPercent(221), 92);
  EXPECT_EQ(IndexToPercent(239), 100);
  EXPECT_EQ(IndexToPercent(1), 0);
  EXPECT_EQ(PercentToIndex(0), 1);
  EXPECT_EQ(PercentToIndex(100), 239);
  EXPECT_EQ(PercentToIndex(50), 119);
}

}  // namespace
}  // namespace stk

namespace stk {
namespace {

TEST(SubstanceList, F1ShowsTheTopicStofflisteAndEscComesBackToTheList) {
  const testing::fs::path built = testing::fs::path(STK_TEST_PROGRAM_DIR) / "PSE_HELP.BCT";
  if (!testing::fs::exists(built)) GTEST_SKIP() << "PSE_HELP.BCT not built";
  List open;
  testing::fs::copy_file(built, open.dir / "cwd" / "PSE_HELP.BCT");
  open.Repeat(wDown, 2).Keys({wF(1)});
  open.Run();
  std::string screen;
  for (int r = 1; r <= 25; ++r) screen += open.Row(r) + "\n";
  EXPECT_NE(screen.find("Die Liste der Gefahrstoffe"), std::string::npos);

  List back;
  testing::fs::copy_file(built, back.dir / "cwd" / "PSE_HELP.BCT");
  back.Repeat(wDown, 2).Keys({wF(1), wEsc, wDown});
  back.Run();
  EXPECT_EQ(back.Highlighted(), 4);
  EXPECT_EQ(back.Row(25, 1, 47), Cp437(" F1-Hilfe │ F2-Suchen  │ Esc-Exit │ <┘-Wählen │"));
  EXPECT_EQ(back.Row(3, 3, 3), "Nr.");
}

}  // namespace
}  // namespace stk

namespace stk {
namespace {

// Random keys and clicks: whatever happens, the rows show consecutive records
// from the top one, one bar stands on a shown record, and Return hands back
// exactly that record.
TEST(SubstanceList, RandomKeysKeepThePageAndTheBarConsistent) {
  const KeyWord keys[] = {wUp, wDown, wPgUp, wPgDn, wHome, wEnd, wUp, wDown, wDown, wUp};
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int run = 0; run < 60; ++run) {
    // An action is a key, or a click at a row of the scroll bar (key 0).
    std::vector<std::pair<KeyWord, int>> script;
    int steps = 1 + next() % 80;
    for (int i = 0; i < steps; ++i) {
      int r = next() % 13;
      if (r < 10) script.push_back({keys[r], 0});
      else if (r == 10) script.push_back({0, 6 + static_cast<int>(next() % 17)});
      else if (r == 11) script.push_back({0, next() % 2 ? 5 : 23});
      else script.push_back({wDown, 0});
    }
    auto play = [&](List& l) {
      for (auto [key, row] : script) {
        if (row) l.Click(row, 78);
        else l.Keys({key});
      }
    };
    List l;
    play(l);
    l.Run();
    const int top = l.TopRecord();
    ASSERT_GE(top, 1) << "run " << run;
    ASSERT_LE(top, 239) << "run " << run;
    for (int row = 5; row <= 23; ++row) {
      int expected = top + row - 5 <= 239 ? top + row - 5 : 0;
      ASSERT_EQ(l.RecordOn(row), expected) << "run " << run << " row " << row;
    }
    ASSERT_NE(l.BarRow(), 0) << "run " << run;
    const int highlighted = l.Highlighted();
    ASSERT_NE(highlighted, 0) << "run " << run << ": bar on an empty row";

    List chosen;
    play(chosen);
    chosen.Keys({wEnter});
    ASSERT_TRUE(chosen.Run()) << "run " << run;
    EXPECT_EQ(chosen.selection, highlighted) << "run " << run;
  }
}

}  // namespace
}  // namespace stk
