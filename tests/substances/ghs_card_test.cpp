// Today's classification on the substance card and in the list's search,
// from a small GHS table: the block comes first, the former label stays
// under its own title, the whole wording is one key away.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "substances/ghs_block.h"
#include "substances/substance_card.h"
#include "substances/substance_list.h"
#include "substances/substance_search.h"
#include "tests/substances/substance_fixture.h"
#include "tests/support/screen_rows.h"

namespace stk {
namespace {

using namespace textui::key;
using safety::RisuKind;

struct GhsCard : testing::SubstanceScreen {
  GhsCard() {
    auto lines = testing::MadeUpRecords();
    lines[1] = testing::Record(2, Cp437("Formaldehydlösung (37 %)"), "Formalin", "T",
                               "R 23/24/25-34-40-43#S 1/2-26#Abzug#0,3#0,37#K3#50-00-0#");
    lines[3] = testing::Record(4, "Aceton", "Propanon", "F,Xi", "R 11-36#S 2-9#Brille#500#1200#-#67-64-1#");
    lines[5] = testing::Record(6, "Bleinitrat", "Pb(NO3)2", "T,O", "R 8-61-20/22#S 53-45#Abzug#-#-#-#10099-74-8#");
    lines[7] = testing::Record(8, "Acetonrest", "Propanon, techn.", "F,Xi", "R 11#S 2#Brille#-#-#-#67-64-1#");
    Load(lines);
    auto& ghs = substances.ghs;
    ghs.records.resize(kSubstanceCount + 1);
    for (int i = 1; i <= kSubstanceCount; ++i) ghs.records[i].number = i;
    auto& f = ghs.records[2];
    f.cas = "50-00-0";
    f.classes = {"Acute Tox. 3 (oral)", "Skin Corr. 1B", "Skin Sens. 1", "Muta. 2", "Carc. 1B", "STOT SE 3"};
    f.hazards = {"H301", "H311", "H331", "H314", "H317", "H335", "H341", "H350"};
    f.pictograms = {"GHS05", "GHS06", "GHS08"};
    f.signalWord = "Gefahr";
    f.precautions = {"P201", "P305+P351+P338"};
    f.limits = {{"Skin Corr. 1B", "H314", 25, std::nullopt}, {"Skin Irrit. 2", "H315", 5, 25}};
    f.storageClass = "6.1B";
    f.source = "CLP Anhang VI (harmonisiert), 6. ATP";
    f.date = "2025-06";
    f.note = Cp437("seit 2016 Carc. 1B (6. ATP); früher K3");
    auto& a = ghs.records[4];
    a.classes = {"Flam. Liq. 2", "Eye Irrit. 2", "STOT SE 3"};
    a.hazards = {"H225", "H319", "H336", "EUH066"};
    a.pictograms = {"GHS02", "GHS07"};
    a.signalWord = "Achtung";  // not Aceton's real one: the colour is what is tested
    a.storageClass = "3";
    a.source = Cp437("Einstufung der Hersteller (typisch, SDB prüfen)");
    a.date = "2024-11";
    auto& p = ghs.records[6];
    p.classes = {"Ox. Sol. 2", "Repr. 1A", "Lact."};
    p.hazards = {"H272", "H360Df", "H362", "H350i"};
    p.pictograms = {"GHS03", "GHS08"};
    p.signalWord = "Gefahr";
    p.source = "CLP Anhang VI (harmonisiert)";
    p.date = "2025-01";
    ghs.statements = {
        {"H225", Cp437("Flüssigkeit und Dampf leicht entzündbar.")}, {"H272", "Kann Brand verst\x84rken; Oxidationsmittel."},
        {"H301", "Giftig bei Verschlucken."}, {"H311", "Giftig bei Hautkontakt."}, {"H331", "Giftig bei Einatmen."},
        {"H314", Cp437("Verursacht schwere Verätzungen der Haut und schwere Augenschäden.")},
        {"H317", "Kann allergische Hautreaktionen verursachen."}, {"H319", Cp437("Verursacht schwere Augenreizung.")},
        {"H335", "Kann die Atemwege reizen."}, {"H336", Cp437("Kann Schläfrigkeit und Benommenheit verursachen.")},
        {"H341", "Kann vermutlich genetische Defekte verursachen."}, {"H350", "Kann Krebs erzeugen."},
        {"H350i", "Kann bei Einatmen Krebs erzeugen."}, {"H360Df", Cp437("Kann das Kind im Mutterleib schädigen.")},
        {"H362", Cp437("Kann Säuglinge über die Muttermilch schädigen.")}, {"EUH066", Cp437("Wiederholter Kontakt kann zu spröder Haut führen.")},
        {"P201", "Vor Gebrauch besondere Anweisungen einholen."},
        {"P305+P351+P338", Cp437("BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam mit Wasser spülen.")}};
    ghs.risu = {{RisuKind::PupilBan, Cp437("Schülerverbot"), {"H300", "H350", "H350i", "H360*"}},
                {RisuKind::FromYear10, Cp437("Schüler erst ab Jg. 10"), {"H224"}},
                {RisuKind::Pregnant, Cp437("Schwangere: nein"), {"H301", "H350", "H350i", "H360*", "H362"}},
                {RisuKind::Breastfeeding, Cp437("Stillende: nein"), {"H362"}}};
  }
  void Show(int record) {
    RunScreen([&](App& a) { SubstanceCard(a, substances, record); });
  }
  std::vector<std::string> Rows(int first, int last, int col = 2, int count = 77) const {
    return test::ScreenRows(ui, first, last, col, count);
  }
};

std::string P(std::string text, std::size_t width = 77) { return test::PadRow(std::move(text), width); }

TEST(GhsCard, TodaysClassificationComesFirstAndTheFormerLabelUnderItsTitle) {
  GhsCard c;
  c.Show(2);
  EXPECT_EQ(c.Rows(3, 23), (std::vector<std::string>{
      P("║                              KURZINFORMATION                  CAS 50-00-0 │"),
      P("╟───────────────────────────────────────────────────────────────────────────┤"),
      P("║ GHS05 Ätzwirkung  GHS06 Totenkopf mit gekreuzten Knochen                  │"),
      P("║ GHS08 Gesundheitsgefahr                                                   │"),
      P("║ Signalwort:  Gefahr     CMR: C 1B  M 2  R -                      LGK 6.1B │"),
      // The statement that bars pupils first, then those that restrict.
      P("║ H350 Kann Krebs erzeugen.            H301 Giftig bei Verschlucken.        │"),
      P("║ H311 Giftig bei Hautkontakt.         H331 Giftig bei Einatmen.            │"),
      P("║ H314 Verursacht schwere Verätzung..  +3 weitere: F4                       │"),
      P("║ RiSU: Schülerverbot (H350); Schwangere: nein                              │"),
      P("║ Quelle: CLP Anhang VI (harmonisiert), 6. ATP, Stand 2025-06               │"),
      P("╟─ frühere EU-Kennzeichnung ────────────────────────────────────────────────┤"),
      P("║      Eintrag Nr:   2                                                      │"),
      P("║     Bezeichnung: Formaldehydlösung (37 %)                                 │"),
      P("║         Synonym: Formalin                                                 │"),
      P("║   Gefahren-Bez.: T                                                        │"),
      P("║         R-Sätze: R 23/24/25-34-40-43                                      │"),
      P("║         S-Sätze: S 1/2-26                                                 │"),
      P("║ Schutzmaßnahmen: Abzug                                                    │"),
      P("║ MAK-Werte (ppm): 0,3                                                      │"),
      P("║        (mg/cbm): 0,37                                                     │"),
      P("║  Cancerogenität: K3                                                       │"),
  }));
  EXPECT_EQ(c.ui.CellAt(7, 17).attr, kDangerColour) << "the signal word in its own colour";
  EXPECT_EQ(c.ui.CellAt(7, 4).attr, 0x70);
  EXPECT_EQ(c.ui.CellAt(8, 4).attr, 0x71);
}

TEST(GhsCard, ShortEntriesShowEveryStatementWithItsNoteAndRecordsWithoutDataSaySo) {
  GhsCard c;
  c.Show(4);
  EXPECT_EQ(c.Rows(5, 12), (std::vector<std::string>{
      P("║ GHS02 Flamme  GHS07 Ausrufezeichen                                        │"),
      P("║ Signalwort:  Achtung    CMR: C -  M -  R -                          LGK 3 │"),
      P("║ H225 Flüssigkeit und Dampf leicht entzündbar.                             │"),
      P("║ H319 Verursacht schwere Augenreizung.                                     │"),
      P("║ H336 Kann Schläfrigkeit und Benommenheit verursachen.                     │"),
      P("║ EUH066 Wiederholter Kontakt kann zu spröder Haut führen.                  │"),
      P("║ RiSU: kein Verbot nach den H-Sätzen; Gefährdungsbeurteilung entscheidet   │"),
      P("║ Quelle: Einstufung der Hersteller (typisch, SDB prüfen), Stand 2024-11    │"),
  }));
  EXPECT_EQ(c.ui.CellAt(6, 17).attr, kWarningColour);

  GhsCard lead;
  lead.Show(6);
  EXPECT_EQ(lead.Rows(6, 10, 2, 60), (std::vector<std::string>{
      P("║ Signalwort:  Gefahr     CMR: C -  M -  R 1A  Lact.", 60),
      P("║ H360Df Kann das Kind im Mutterleib schädigen.", 60),
      P("║ H350i Kann bei Einatmen Krebs erzeugen.", 60),
      P("║ H362 Kann Säuglinge über die Muttermilch schädigen.", 60),
      P("║ H272 Kann Brand verstärken; Oxidationsmittel.", 60),
  }));
  EXPECT_EQ(lead.Rows(11, 11)[0], P("║ RiSU: Schülerverbot (H360Df, H350i); Schwangere: nein; Stillende: nein    │"));

  GhsCard none;
  none.Show(3);
  EXPECT_EQ(none.Rows(5, 8), (std::vector<std::string>{
      P("║ Für diesen Stoff liegen noch keine GHS-Daten vor.                         │"),
      P("║ Die frühere EU-Kennzeichnung unten ist nicht mehr aktuell:                │"),
      P("║ das Sicherheitsdatenblatt des Lieferanten gibt die heutige Einstufung.    │"),
      P("║                                                                           │"),
  }));
  EXPECT_EQ(none.Rows(13, 13, 2, 29)[0], "╟─ frühere EU-Kennzeichnung ─");
}

TEST(GhsCard, F4ShowsTheWholeEntryAndGivesTheCardBack) {
  GhsCard c;
  c.backend.Keys({wF(4), wPgDn, wEsc});
  c.Show(2);
  const auto card = c.Rows(1, 25, 1, 80);
  GhsCard w;
  w.backend.Keys({wF(4)});
  w.Show(2);
  const auto first = w.Rows(3, 23, 3, 76);
  auto has = [](const std::vector<std::string>& rows, const std::string& text) {
    for (const auto& r : rows)
      if (r.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(first, "Einstufung: Acute Tox. 3 (oral); Skin Corr. 1B; Skin Sens. 1; Muta. 2;"));
  EXPECT_TRUE(has(first, "  H314   Verursacht schwere Verätzungen der Haut und schwere Augenschäden."));
  EXPECT_TRUE(has(first, "  H350   Kann Krebs erzeugen."));
  EXPECT_TRUE(has(first, "  P305+P351+P338 BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam mit"));
  EXPECT_EQ(Utf8FromCp437(w.ui.ReadChars(25, 1, 14)), " Esc-Zurück │ ");

  // Further down: the limits, the storage class, the note and the source.
  GhsCard d;
  d.backend.Keys({wF(4), wEnd});
  d.Show(2);
  const auto last = d.Rows(3, 23, 3, 76);
  EXPECT_TRUE(has(last, "  Skin Corr. 1B H314: C ≥ 25 %"));
  EXPECT_TRUE(has(last, "  Skin Irrit. 2 H315: 5 % ≤ C < 25 %"));
  EXPECT_TRUE(has(last, "Lagerklasse (TRGS 510): 6.1B"));
  EXPECT_TRUE(has(last, "Hinweis: seit 2016 Carc. 1B (6. ATP); früher K3"));
  EXPECT_TRUE(has(last, "Maßgeblich ist das aktuelle Sicherheitsdatenblatt des Lieferanten"));

  // Esc: the card as it was, its status line and zones too.
  GhsCard plain;
  plain.Show(2);
  EXPECT_EQ(card, plain.Rows(1, 25, 1, 80));
  EXPECT_EQ(c.ui.WindowCount(), 1);
  EXPECT_EQ(c.ui.MouseZoneCount(), 7);
}

TEST(GhsSearch, AnHStatementListsEveryRecordCarryingItACasNumberFindsItsRecord) {
  GhsCard c;
  struct Case {
    const char* pattern;
    std::vector<int> found;
  } cases[] = {
      {"H350", {2, 6}},  // H350 and H350i
      {"h350", {2, 6}},  {"H350i", {6}},   {"H360", {6}}, {"EUH066", {4}}, {"euh066", {4}},
      {"50-00-0", {2}},  {" 67-64-1 ", {4, 8}}, {"50-00-1", {}}, {"H999", {}},
      {"Stoff 007", {7}},  // names as before
  };
  for (const auto& k : cases) EXPECT_EQ(SearchMatches(c.substances, k.pattern), k.found) << k.pattern;
}

TEST(GhsSearch, SeveralRecordsArePickedFromAWindow) {
  GhsCard c;
  // F2, "H350", Return: a window with both; Down, Return: record 6 on top.
  c.backend.Key(wF(2)).Type("H350").Keys({wEnter});
  std::vector<std::string> window;
  c.backend.Keys({wDown});
  EXPECT_FALSE(c.RunList()) << "the pick window waits";
  window = c.Rows(5, 8, 10, 62);
  EXPECT_EQ(window[0], P("╔═ 2 Stoffe mit H350 ════════════════════════════════════════╗", 62));
  EXPECT_NE(window[1].find("  2  Formaldehydlösung (37 %)"), std::string::npos) << window[1];
  EXPECT_NE(window[2].find("  6  Bleinitrat"), std::string::npos) << window[2];
  EXPECT_EQ(c.ui.CellAt(7, 12).attr, kListBarColour) << "the bar on the second";

  GhsCard d;
  d.backend.Key(wF(2)).Type("H350").Keys({wEnter, wDown, wEnter});
  EXPECT_FALSE(d.RunList()) << "the list goes on";
  EXPECT_EQ(d.ui.ReadChars(5, 3, 15), "  6  Bleinitrat");
  EXPECT_EQ(d.ui.CellAt(5, 3).attr, kListBarColour);
  EXPECT_EQ(d.ui.WindowCount(), 1) << "the pick window is gone";

  // Esc in the window: nothing chosen, the list as it was.
  GhsCard e;
  e.backend.Key(wF(2)).Type("H350").Keys({wEnter, wEsc});
  EXPECT_FALSE(e.RunList()) << "the list goes on";
  EXPECT_EQ(e.ui.ReadChars(5, 3, 14), "  1  Stoff 001");
  EXPECT_EQ(Utf8FromCp437(e.ui.ReadChars(3, 3, 73)),
            "Nr.  Stoffbezeichnung                 Synonym                Gef.Bez. alt");
}

}  // namespace
}  // namespace stk
