// The substance card: its window, keys and zones, editing and saving, and
// the safety-advice loop between list and card.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "substances/substance_card.h"
#include "substances/substance_list.h"
#include "tests/substances/substance_fixture.h"
#include "tests/support/screen_rows.h"

namespace stk {
namespace {

using namespace textui::key;
using textui::KeyWord;

std::vector<std::string> CardRecords() {
  auto lines = testing::MadeUpRecords();
  lines[2] = testing::Record(3, "Aceton", "Propanon", "F,Xi",
                             "R 11-36-66-67#S 2-9-16-26#Schutzbrille, kein Feuer#500#1200#-#67-64-1#");
  lines[3] = testing::Record(4, "Leerfelder", "Syn 004", "Xn", "#S 2#####");
  lines[4] = testing::Record(5, "Sehr lang", "Syn 005", "T",
                             "R 1#S 2#" + std::string(60, 'M') + "#-#-#-#");
  return lines;
}

struct Card : testing::SubstanceScreen {
  Card() { Load(CardRecords()); }
  int record = 0;
  bool Show(int r) {
    record = r;
    if (!RunScreen([&](App& a) { SubstanceCard(a, substances, record); })) return false;
    record = 0;  // left
    return true;
  }
};

TEST(SubstanceCard, WindowLabelsValuesStatusLineAndZones) {
  Card c;
  EXPECT_FALSE(c.Show(3));
  auto& ui = c.ui;
  // Rows 2-24, columns 2-78, on the backdrop: today's classification first
  // (rows 5-12, which the GHS card tests read), the former label's ten
  // fields below it; the CAS number is the one after the tenth #.
  EXPECT_EQ(test::ScreenRows(ui, 2, 4), (std::vector<std::string>{
      "░╓─[≡]───────────────────────────────────────────────────────────────────────┐░░",
      "░║                              KURZINFORMATION                  CAS 67-64-1 │░░",
      "░╟───────────────────────────────────────────────────────────────────────────┤░░",
  }));
  EXPECT_EQ(test::ScreenRows(ui, 13, 25), (std::vector<std::string>{
      "░╟─ frühere EU-Kennzeichnung ────────────────────────────────────────────────┤░░",
      "░║      Eintrag Nr:   3                                                      │░░",
      "░║     Bezeichnung: Aceton                                                   │░░",
      "░║         Synonym: Propanon                                                 │░░",
      "░║   Gefahren-Bez.: F,Xi                                                     │░░",
      "░║         R-Sätze: R 11-36-66-67                                            │░░",
      "░║         S-Sätze: S 2-9-16-26                                              │░░",
      "░║ Schutzmaßnahmen: Schutzbrille, kein Feuer                                 │░░",
      "░║ MAK-Werte (ppm): 500                                                      │░░",
      "░║        (mg/cbm): 1200                                                     │░░",
      "░║  Cancerogenität: -                                                        │░░",
      "░╚═══════════════════════════════════════════════════════════════════════════╛░░",
      " F1-Hilfe │ F2-Lexikon │ F3-Setup │ F4-GHS-Wortlaut  │ F5-RiSU       │ Esc-Exit ",
  }));
  EXPECT_EQ(ui.CellAt(24, 1).attr, 0x19) << "backdrop";
  EXPECT_EQ(ui.CellAt(3, 66).attr, 0x70);
  EXPECT_EQ(ui.CellAt(3, 70).attr, 0x71);
  EXPECT_EQ(ui.CellAt(18, 21).attr, 0x71);
  ASSERT_EQ(ui.MouseZoneCount(), 7);
  struct Zone { int row, col, width, ascii, scan; } zones[] = {
      {2, 4, 3, 27, 0},   {25, 1, 10, 0, 59},  {25, 12, 12, 0, 60}, {25, 25, 10, 0, 61},
      {25, 36, 18, 0, 62}, {25, 55, 15, 0, 63}, {25, 71, 10, 27, 0}};
  for (int i = 0; i < 7; ++i) {
    const auto& z = ui.zones()[i];
    EXPECT_EQ(z.row, zones[i].row) << i;
    EXPECT_EQ(z.col, zones[i].col) << i;
    EXPECT_EQ(z.width, zones[i].width) << i;
    EXPECT_EQ(z.ascii, zones[i].ascii) << i;
    EXPECT_EQ(z.scan, zones[i].scan) << i;
  }
}

TEST(SubstanceCard, EmptyFieldsShowNothingAndLongValuesRunOverTheFrame) {
  Card c;
  c.Show(4);
  EXPECT_EQ(c.ui.ReadChars(3, 61, 17), std::string(17, ' ')) << "no CAS number, nothing in the title row";
  EXPECT_EQ(c.ui.ReadChars(18, 21, 57), std::string(57, ' ')) << "empty R-phrases";
  EXPECT_EQ(c.ui.ReadChars(19, 21, 3), "S 2");
  EXPECT_EQ(c.ui.ReadChars(23, 21, 57), std::string(57, ' '));
  Card d;
  d.Show(5);
  EXPECT_EQ(d.ui.ReadChars(20, 21, 60), std::string(60, 'M'));
  EXPECT_EQ(d.ui.CellAt(20, 78).ch, 'M') << "over the right frame";
  EXPECT_EQ(d.ui.CellAt(20, 80).attr, 0x71);
}

TEST(SubstanceCard, EscTheEscSegmentAndTheCloseBoxLeaveWithZero) {
  struct Case { const char* what; bool click; int row, col; } cases[] = {
      {"Esc key", false, 0, 0}, {"close box", true, 2, 5}, {"Esc segment", true, 25, 75}};
  for (const auto& k : cases) {
    Card c;
    c.ui.FillRect(1, 1, 25, 80, 'z', 0x42);
    auto before = c.ui.SaveRect(1, 1, 24, 80);
    c.backend.Type("x").Key(wF(9));  // no meaning: nothing happens
    if (k.click) c.backend.Click(k.row, k.col);
    else c.backend.Key(wEsc);
    ASSERT_TRUE(c.Show(3)) << k.what;
    EXPECT_EQ(c.record, 0) << k.what;
    EXPECT_EQ(c.ui.WindowCount(), 0) << k.what;
    EXPECT_EQ(c.ui.MouseZoneCount(), 0) << k.what;
    EXPECT_EQ(c.backend.beeps(), 0) << k.what;
    // The backdrop comes back where the card was.
    EXPECT_EQ(c.ui.CellAt(10, 40).ch, 0xB0) << k.what;
    EXPECT_NE(c.ui.SaveRect(1, 1, 24, 80), before);
  }
}

TEST(SubstanceCard, ConfirmedEditIsKeptAndSavedButTheListShowsTheLoadedColumns) {
  Card c;
  // Field 2 (the name): overwrite its first letters, F6, then " Ja ".
  c.backend.Keys({wF(3), wDown}).Type("Azeton").Keys({wF(6), wEnter, wEsc});
  ASSERT_TRUE(c.Show(3));
  EXPECT_EQ(c.substances.table[3].substr(0, 14), "  3#Azeton    ");
  EXPECT_EQ(c.substances.table[3].substr(c.substances.table[3].size() - 11), "#-#67-64-1#")
      << "the CAS number after the tenth # stays";
  std::string saved = testing::ReadFile(c.SaveFile());
  std::vector<std::string> expected(c.substances.table.begin() + 1, c.substances.table.end());
  EXPECT_TRUE(saved == testing::DosLines(expected));
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 239);
  EXPECT_TRUE(testing::ReadFile(c.dir / "prog" / "SECURITY.PSE") == testing::DosLines(CardRecords()));

  // A later opening shows the new name...
  c.Show(3);
  EXPECT_EQ(c.ui.ReadChars(15, 21, 8), "Azeton  ");
  // ...while the list still has the columns as loaded.
  EXPECT_EQ(c.substances.listLines[3].substr(5, 6), "Aceton");
  c.backend.Keys({wDown, wDown});
  EXPECT_FALSE(c.RunList());
  EXPECT_EQ(c.ui.ReadChars(7, 8, 6), "Aceton");
}

TEST(SubstanceCard, RefusedEditLeavesMemoryAndDiskAlone) {
  Card c;
  c.backend.Keys({wF(3), wDown}).Type("Azeton").Keys({wF(6)}).Type("N").Key(wEsc);
  ASSERT_TRUE(c.Show(3));
  EXPECT_EQ(c.substances.table[3].substr(4, 6), "Aceton");
  EXPECT_FALSE(testing::fs::exists(c.SaveFile()));
  c.Show(3);
  EXPECT_EQ(c.ui.ReadChars(15, 21, 8), "Aceton  ");
}

TEST(SafetyAdvice, ListCardListUntilEscInTheList) {
  Card c;
  // Record 3 from the list, its card, Esc: the list again from record 1.
  c.backend.Keys({wDown, wDown, wEnter, wEsc, wDown});
  ASSERT_FALSE(c.RunScreen([&](App& a) { RunSafetyAdvice(a, c.substances); })) << "still running";
  EXPECT_EQ(c.ui.ReadChars(5, 3, 3), "  1");
  EXPECT_EQ(c.ui.CellAt(6, 3).attr, 0x74) << "bar moved once from record 1";
  EXPECT_EQ(c.ui.WindowCount(), 1);

  Card d;
  d.backend.Keys({wDown, wEnter}).Click(2, 4).Keys({wEsc});
  RunSafetyAdvice(d.app, d.substances);
  EXPECT_EQ(d.ui.WindowCount(), 0);
  EXPECT_EQ(d.ui.MouseZoneCount(), 0);
}

}  // namespace
}  // namespace stk

namespace stk {
namespace {

// The help keys open the fixed topic "Sicherheit": F1 in PSE_HELP.BCT, F2 in
// PSE_LEXI.BCT, whatever the substance is called. The built PSE_HELP.BCT
// stands in for both files; each case provides only the file it expects.
TEST(SubstanceCard, HelpKeysOpenTheTopicSicherheitOfTheirFile) {
  const testing::fs::path built = testing::fs::path(STK_TEST_PROGRAM_DIR) / "PSE_HELP.BCT";
  if (!testing::fs::exists(built)) GTEST_SKIP() << "PSE_HELP.BCT not built";
  struct Case { KeyWord key; const char* file; bool shown; } cases[] = {
      {wF(2), "PSE_LEXI.BCT", true}, {wF(2), "PSE_HELP.BCT", false},
      {wF(1), "PSE_HELP.BCT", true}, {wF(1), "PSE_LEXI.BCT", false}};
  for (const auto& k : cases) {
    Card c;
    auto lines = CardRecords();
    lines[6] = testing::Record(7, "Stoffliste", "Syn 007");  // a topic name in the file
    c.Load(lines);
    testing::fs::copy_file(built, c.dir / "cwd" / k.file);
    c.backend.Key(k.key);
    c.Show(7);
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += c.Row(r) + "\n";
    EXPECT_EQ(screen.find("Sicherheitsdaten lesen") != std::string::npos, k.shown)
        << "key " << k.key << " with " << k.file;
    EXPECT_EQ(screen.find("Liste der Gefahrstoffe"), std::string::npos);
  }
}

}  // namespace
}  // namespace stk
