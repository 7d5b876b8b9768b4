// The storage check per cabinet with the shipped table of storing
// together: a small stock in three cabinets, the pairs it must find, their
// rules and order, the containers the table cannot judge, and the lines
// the summary shows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/cp437.h"
#include "inventory/register_pdf.h"
#include "inventory/register_printout.h"
#include "inventory/storage_check.h"
#include "tests/inventory/stock_fixture.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

struct Item {
  const char* name;
  const char* room;
  const char* cabinet;
  const char* lgk;
  std::vector<std::string> hazards;
  std::optional<double> menge;
  const char* unit;
};

struct Stock : testing::Stock {
  explicit Stock(const std::vector<Item>& items) {
    for (const auto& i : items) {
      Container c;
      c.stoff = Cp437(i.name);
      c.raum = i.room;
      c.schrank = i.cabinet;
      c.menge = i.menge;
      c.einheit = i.unit;
      Add(c, {i.hazards, i.lgk});
    }
  }
  StorageReport Check(const safety::StorageTableLoad& table) const { return CheckStorage(containers, Facts(), table); }
};

const safety::StorageTableLoad& ShippedTable() {
  static const safety::StorageTableLoad load = safety::LoadStorageTable(STK_TEST_PROGRAM_DIR);
  return load;
}

const Stock kStock({
    {"Aceton", "Lager", "S1", "3", {"H225"}, 1, "l"},
    {"Kaliumpermanganat", "Lager", "S1", "5.1B", {"H272"}, 500, "g"},
    {"Benzoylperoxid", "Lager", "S1", "5.2", {"H241"}, 100, "g"},
    {"Reiniger", "Lager", "S1", "", {}, std::nullopt, ""},
    {"Salzsäure", "Lager", "S2", "8B", {"H290", "H314"}, 2, "l"},
    {"Natriumsulfid", "lager", "s2", "8B", {"H314", "EUH031"}, 500, "g"},
    {"Natronlauge", "Lager", "S2", "8B", {"H314"}, 1, "l"},
    {"Ethanol", "Lager", "S2", "3", {"H225"}, 1, "l"},
    {"Schwarzpulver", "B 1", "Tresor", "1", {"H201"}, 50, "g"},
    {"Zündschnur", "B 1", "Tresor", "1", {"H204"}, 2, "St\x81" "ck"},
});

TEST(StorageCheck, TheTableAndTheReactionsFindEveryPairInItsCabinet) {
  const auto report = kStock.Check(ShippedTable());
  EXPECT_TRUE(report.tableFault.empty());
  ASSERT_EQ(report.cabinets.size(), 3u);
  struct Want {
    long long first, second;
    StorageSeverity severity;
    int condition;
    const char* rule;
  };
  using S = StorageSeverity;
  const std::vector<std::vector<Want>> want = {
      // B 1, Tresor: one class with itself, the table's diagonal.
      {{9, 10, S::Restricted, 1, "LGK 1 / LGK 1: nur eingeschr\x84nkt, Bedingung 1 (TRGS 510 Nr. 13.3)"}},
      // Lager, S1: apart before restricted; the unknown class is no pair.
      {{1, 3, S::Separate, 0, "LGK 3 / LGK 5.2: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)"},
       {2, 3, S::Separate, 0, "LGK 5.1B / LGK 5.2: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)"},
       {1, 2, S::Restricted, 4, "LGK 3 / LGK 5.1B: nur eingeschr\x84nkt, Bedingung 4 (TRGS 510 Nr. 13.3)"}},
      // Lager, S2 (case ignored): 8B with 8B may share, but not acid and sulfide.
      {{5, 6, S::Separate, 0, "S\x84ure neben Cyanid oder Sulfid: giftige Gase (TRGS 510 Nr. 13.2)"}},
  };
  for (std::size_t c = 0; c < want.size(); ++c) {
    const auto& got = report.cabinets[c].pairs;
    ASSERT_EQ(got.size(), want[c].size()) << "cabinet " << c;
    for (std::size_t p = 0; p < got.size(); ++p) {
      EXPECT_EQ(got[p].first, want[c][p].first) << c << "/" << p;
      EXPECT_EQ(got[p].second, want[c][p].second) << c << "/" << p;
      EXPECT_EQ(got[p].severity, want[c][p].severity) << c << "/" << p;
      EXPECT_EQ(got[p].condition, want[c][p].condition) << c << "/" << p;
      EXPECT_EQ(got[p].rule, want[c][p].rule) << c << "/" << p;
    }
  }
  EXPECT_EQ(report.cabinets[1].unjudged, std::vector<std::string>{"Reiniger"});
  EXPECT_FALSE(report.cabinets[0].kg);  // pieces weigh nothing known
  EXPECT_FALSE(report.cabinets[1].kg);  // Reiniger without an amount
  EXPECT_DOUBLE_EQ(*report.cabinets[2].kg, 4.5);
  EXPECT_EQ(report.conditions.size(), 2u);
  EXPECT_EQ(report.conditions.count(1) + report.conditions.count(4), 2u);
  // Without room and cabinet a container stands beside nothing known.
  const Stock nowhere({{"Aceton", "", "", "3", {"H225"}, 1, "l"}, {"Benzoylperoxid", " ", "", "5.2", {"H241"}, 1, "g"}});
  EXPECT_TRUE(nowhere.Check(ShippedTable()).cabinets.empty());
}

TEST(StorageCheck, TheSummaryLinesNameBothContainersTheRuleAndTheSmallAmount) {
  const auto lines = StorageLines(kStock.Check(ShippedTable()), 72);
  auto at = [&](const std::string& text) {
    const auto it = std::find(lines.begin(), lines.end(), Cp437(text));
    EXPECT_NE(it, lines.end()) << text;
    return it - lines.begin();
  };
  const auto s2 = at("Raum Lager, Schrank S2:");
  EXPECT_EQ(at("  Salzsäure / Natriumsulfid"), s2 + 1);
  EXPECT_EQ(at("    Säure neben Cyanid oder Sulfid: giftige Gase (TRGS 510 Nr. 13.2)"), s2 + 2);
  EXPECT_EQ(at("  Hinweis: 4,5 kg im Schrank. Bis 200 kg Gefahrstoffe sind die Maßnahmen"), s2 + 3);
  EXPECT_EQ(at("     nach Abschnitt 13 nicht verpflichtend (TRGS 510 Nr. 13.1 Abs. 2)."), s2 + 4);
  const auto s1 = at("Raum Lager, Schrank S1:");
  EXPECT_EQ(at("  Aceton / Benzoylperoxid"), s1 + 1);
  EXPECT_EQ(at("  nicht beurteilt, Lagerklasse unbestimmt: Reiniger"), s1 + 7);
  EXPECT_LT(at("Raum B 1, Schrank Tresor:"), s1);
  const auto conditions = at("Bedingungen der Tabelle (der Text der TRGS 510 entscheidet):");
  EXPECT_EQ(lines[static_cast<std::size_t>(conditions) + 1].rfind("  1: Nur nach den besonderen Vorschriften", 0), 0u);
  for (const auto& l : lines) EXPECT_LE(l.size(), 72u) << l;
}

TEST(StorageCheck, WithoutTheTableOnlyTheReactionsAreCheckedAndTheSummarySaysSo) {
  safety::StorageTableLoad missing;
  missing.fault = "LAGERTAB.PSE fehlt im Programmverzeichnis oder ist nicht lesbar.";
  const auto report = kStock.Check(missing);
  EXPECT_EQ(report.PairCount(), 1u);  // acid and sulfide
  for (const auto& c : report.cabinets) EXPECT_TRUE(c.unjudged.empty());
  const auto lines = StorageLines(report, 72);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], Cp437("  Lagerklassen nicht geprüft: LAGERTAB.PSE fehlt im Programmverzeichnis"));
  EXPECT_EQ(lines[1], "     oder ist nicht lesbar.");
}

// The section follows the last row while the page has room, then goes on
// over pages without the columns' header, counted in "Seite n von m".
TEST(RegisterPrintout, TheStorageSectionFollowsTheRowsAndGoesOnOverPages) {
  Container c;
  c.stoff = "Aceton";
  const std::vector<LegalRow> rows = {LegalRowOf(c, RowFacts{"", "F", "3", ""})};
  const auto section = StorageLines(kStock.Check(ShippedTable()), kPrintWidth);
  std::string text = RegisterPrintout(rows, "", "15.06.2024", section);
  EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos);
  EXPECT_LT(text.find("Aceton"), text.find("Raum Lager, Schrank S1:"));
  EXPECT_NE(text.find("    LGK 3 / LGK 5.2: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)\n"), std::string::npos);

  std::vector<std::string> many;
  for (int i = 0; i < kPrintLinesPerPage; ++i) many.push_back("  Paar " + std::to_string(i));
  text = RegisterPrintout(rows, "", "15.06.2024", many);
  const auto feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(text.find('\f', feed + 1), std::string::npos);
  EXPECT_NE(text.find("Seite 2 von 2", feed), std::string::npos);
  EXPECT_LT(text.find("  Paar 57\n"), feed);  // 1 row, a blank line and 58 lines fill a page
  EXPECT_GT(text.find("  Paar 58\n"), feed);
  EXPECT_EQ(text.find("Bezeichnung", feed), std::string::npos);
}

// In the PDF too: 40 lines below the row, 44 on the next page, the rest on
// a third; pdftotext reads every line back once.
TEST(RegisterPdf, TheStorageSectionFollowsTheRowsAndGoesOnOverPages) {
  Container c;
  c.stoff = "Aceton";
  std::vector<std::string> many;
  for (int i = 0; i < 120; ++i) many.push_back("  Paar " + std::to_string(i) + " / LGK 3");
  test::TempDir dir;
  std::string error;
  EXPECT_EQ(WriteRegisterPdf(dir.path() + kRegisterPdfName, {LegalRowOf(c, RowFacts{"", "F", "3", ""})}, "", "15.06.2024",
                             error, many),
            3)
      << error;
  ASSERT_EQ(std::system(("pdftotext -raw '" + dir.path() + kRegisterPdfName + "' '" + dir.path() + "text'").c_str()), 0);
  const std::string text = dir.Read("text");
  for (int i = 0; i < 120; ++i) {
    const std::string line = "Paar " + std::to_string(i) + " / LGK 3\n";
    const auto at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line << text;
    EXPECT_EQ(text.find(line, at + 1), std::string::npos) << line;
  }
  const auto second = text.find("Seite 2 von 3"), third = text.find("Seite 3 von 3");
  EXPECT_LT(text.find("Paar 39 "), second);
  EXPECT_GT(text.find("Paar 40 "), second);
  EXPECT_LT(text.find("Paar 83 "), third);
  EXPECT_GT(text.find("Paar 84 "), third);
}

}  // namespace
}  // namespace stk::inventory
