#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/fields.h"
#include "dos/system_printer.h"
#include "inventory/register.h"
#include "inventory/substance_link.h"
#include "tests/inventory/inventory_fixture.h"
#include "tests/inventory/hydrochloric_acid.h"
#include "tests/support/as_nobody.h"

namespace stk::inventory::testing {
namespace {

// The form's message, over its two rows inside the box.
std::string FormMessage(const InventoryRun& r) {
  std::string text;
  for (int row : {21, 22}) {
    std::string part = Trim(r.ui.ReadChars(row, 10, 60));
    if (!part.empty()) text += (text.empty() ? "" : " ") + part;
  }
  return Utf8FromCp437(text);
}

int RecordOf(InventoryRun& r, const std::string& name) {
  return RecordNamed(r.Substances(), Cp437(name)).value_or(0);
}

TEST(RegisterList, ShowsContainersByNameWithOverdueColourAndCarcinogenicMark) {
  InventoryRun r;
  Container benzol = Make("Benzol", "B 1.12", "2024-01-31");
  benzol.stoffNr = RecordOf(r, "Benzol");
  ASSERT_GT(*benzol.stoffNr, 0);
  r.Seed({Make("Wasserstoffperoxid", "Lager", "2025-01-01"), benzol, Make("Äthanol", "B 1.12")});
  r.Run();
  EXPECT_NE(r.Row(1).find("Inventar"), std::string::npos);
  EXPECT_NE(r.Row(3).find("Stoff"), std::string::npos);
  // Umlauts sort as their base letters.
  EXPECT_EQ(r.Row(5).find("║     Äthanol "), 0u);
  EXPECT_NE(r.Row(6).find("C1A Benzol"), std::string::npos) << r.Row(6);  // the CMR category of the GHS data
  EXPECT_NE(r.Row(6).find("31.01.2024"), std::string::npos);
  EXPECT_NE(r.Row(7).find("Wasserstoffperoxid"), std::string::npos);
  EXPECT_EQ(r.Attr(5, 10), kBarColour);
  EXPECT_EQ(r.Attr(6, 10), kOverdueColour);  // checked before 15.06.2024
  EXPECT_EQ(r.Attr(6, 3), kMarkColour);
  EXPECT_EQ(r.Attr(7, 10), kListColour);
  EXPECT_NE(r.Row(25).find("F1Hilfe"), std::string::npos);
  EXPECT_NE(r.Row(25).find("EscExit"), std::string::npos);
}

TEST(RegisterList, SortSwitchAndSearch) {
  InventoryRun r;
  r.Seed({Make("Aceton", "C 3"), Make("Benzin", "A 1"), Make("Calciumoxid", "B 2")});
  r.input.Key(key::wF(5));
  r.Run();
  EXPECT_NE(r.Row(24).find("Sortiert nach Raum"), std::string::npos);
  EXPECT_NE(r.Row(5).find("Benzin"), std::string::npos);
  EXPECT_NE(r.Row(7).find("Aceton"), std::string::npos);

  InventoryRun s;
  s.Seed({Make("Aceton"), Make("Benzin"), Make("Calciumoxid")});
  s.input.Key(key::wF(2));
  s.Type("CIUM");
  s.input.Key(key::wEnter);
  s.Run();
  EXPECT_EQ(s.Attr(7, 10), kBarColour);  // the search ignores case

  InventoryRun t;
  t.Seed({Make("Aceton")});
  t.input.Key(key::wF(2));
  t.Type("Gold");
  t.input.Key(key::wEnter);
  t.Run();
  EXPECT_TRUE(t.input.EverShowed(" Suchbegriff nicht gefunden!"));
  EXPECT_EQ(t.Attr(5, 10), kBarColour);
}

TEST(RegisterList, ClickOnTheKeyRowActsAsTheKey) {
  InventoryRun r;
  r.Seed({Make("Aceton", "C 3"), Make("Benzin", "A 1")});
  const int col = static_cast<int>(Cp437(" F1Hilfe F2Suchen F3Neu F4Karte F").size()) + 1;  // on "F5Sort"
  r.input.Click(25, col);
  r.Run();
  EXPECT_NE(r.Row(24).find("Sortiert nach Raum"), std::string::npos);
}

TEST(RegisterForm, ATypedNameOfARecordLinksItCaseIgnored) {
  InventoryRun r;
  const int record = RecordOf(r, "Aceton");
  r.input.Key(key::wF(3));
  r.Type("aceton");
  r.input.Key(key::wEnter).Key(key::wEnter);
  r.Type("2.5");
  r.input.Key(key::wEnter);
  r.Type("L");
  r.input.Key(key::wEnter).Key(key::wEnter);
  r.Type("B 1.12");
  r.input.Key(key::wPgDn).Key(key::wUp).Key(key::wUp);  // Prüfen bis
  r.Type("1.9.2025");
  r.input.Key(key::wF(6));
  r.Type("J");
  r.Run();
  auto stored = r.Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].stoff, "aceton");
  EXPECT_EQ(stored[0].stoffNr, record);
  EXPECT_EQ(stored[0].gefahr, "F,Xi");
  EXPECT_EQ(stored[0].cas, "67-64-1");  // the eleventh field of the record
  EXPECT_EQ(stored[0].menge, 2.5);
  EXPECT_EQ(stored[0].einheit, "l");
  EXPECT_EQ(stored[0].pruefen, "2025-09-01");
  EXPECT_NE(r.Row(5).find("aceton"), std::string::npos);
  EXPECT_NE(r.Row(5).find("2,5 l"), std::string::npos);
}

TEST(RegisterForm, BadInputIsNamedAtItsFieldAndNothingIsStored) {
  struct Case {
    int field;  // 1-based
    const char* typed;
    const char* message;
  } cases[] = {
      {2, "10 Liter", "Konzentration in % oder mol/l"},
      {2, "120 %", "Konzentration in % oder mol/l"},
      {3, "12,5,0", "Menge: eine Zahl ab 0, z. B. 2,5"},
      {3, "zwei", "Menge: eine Zahl"},
      {4, "Fass", "Einheit: g, kg, ml, l oder Stück"},
      {5, "0", "Anzahl: eine ganze Zahl ab 1"},
      {8, "9", "Lagerklasse nach TRGS 510"},
      {11, "2025-01-01", "Datum als TT.MM.JJJJ"},
      {11, "1.7.2024", "Das Sicherheitsdatenblatt kann nicht aus der Zukunft sein."},
      {13, "16.06.2024", "Beschafft am: das Datum liegt in der Zukunft."},
      {14, "31.02.2025", "Datum als TT.MM.JJJJ"},
      {15, "1.1.2030", "Geprüft am: das Datum liegt in der Zukunft."},
  };
  for (const auto& c : cases) {
    InventoryRun r;
    r.input.Key(key::wF(3));
    r.Type("Wasser");
    for (int f = 1; f < c.field; ++f) r.input.Key(key::wEnter);
    r.Type(c.typed);
    r.input.Key(key::wF(6)).Key(key::wEnter);
    r.Run();
    EXPECT_TRUE(r.Shows(c.message)) << c.typed << "\n" << r.Screen();
    EXPECT_TRUE(r.ui.CursorVisible());
    EXPECT_EQ(r.ui.CursorRow(), 3 + c.field) << c.typed;  // the form waits at that field
    EXPECT_TRUE(r.Stored().empty()) << c.typed;
  }
}

TEST(RegisterForm, TypingReplacesAValueCursorKeysFirstKeepItCtrlYClears) {
  const textui::KeyWord ctrlY = textui::MakeKeyWord(0x15, 25);
  struct Case {
    const char* name;
    int field;  // 1-based
    std::vector<textui::KeyWord> keys;
    const char* typed;
    std::function<void(const Container&)> check;
  } cases[] = {
      {"room replaced", 6, {}, "C 2", [](const Container& c) { EXPECT_EQ(c.raum, "C 2"); }},
      {"room edited", 6, {key::wRight}, "X", [](const Container& c) { EXPECT_EQ(c.raum, "BX1.12"); }},
      {"room cleared", 6, {ctrlY}, "", [](const Container& c) { EXPECT_EQ(c.raum, ""); }},
      {"date over a date", 14, {}, "1.1.2025", [](const Container& c) { EXPECT_EQ(c.pruefen, "2025-01-01"); }},
      {"decimal comma", 3, {}, "0,05", [](const Container& c) { EXPECT_EQ(c.menge, 0.05); }},
      {"ctrl+y then typed", 10, {ctrlY}, "Chemie AG", [](const Container& c) { EXPECT_EQ(c.lieferant, "Chemie AG"); }},
  };
  for (const auto& c : cases) {
    InventoryRun r;
    Container a = Make("Aceton", "B 1.12", "2024-09-01");
    a.menge = 2.5;
    a.lieferant = "Laborbedarf Schmidt";
    r.Seed({a});
    r.input.Key(key::wEnter);
    for (int f = 1; f < c.field; ++f) r.input.Key(key::wEnter);
    r.input.Keys(c.keys);
    r.Type(c.typed);
    r.input.Key(key::wF(6)).Type("J");
    r.Run();
    auto stored = r.Stored();
    ASSERT_EQ(stored.size(), 1u) << c.name;
    c.check(stored[0]);
    EXPECT_EQ(stored[0].stoff, "Aceton") << c.name;
    if (c.field == 3) {
      EXPECT_NE(r.Row(5).find("0,05 l"), std::string::npos) << r.Row(5);
    }
  }
}

TEST(RegisterForm, EscOnAnUnchangedFormLeavesWithoutAsking) {
  for (bool fresh : {true, false}) {
    InventoryRun r;
    r.Seed({Make("Aceton", "B 1")});
    r.input.Key(fresh ? key::wF(3) : key::wEnter).Key(key::wDown).Key(key::wDown).Key(key::wEsc);
    r.Run();
    EXPECT_FALSE(r.input.EverShowed(Cp437("Änderungen sichern"))) << fresh;
    EXPECT_FALSE(r.Shows("Einstufung von Hand")) << r.Screen();  // the form is closed
    EXPECT_EQ(r.Stored().at(0).version, 1);
  }
}

TEST(RegisterForm, NoAnswerStoresNothingAndAnEmptyNameIsRefused) {
  InventoryRun r;
  r.input.Key(key::wF(3));
  r.Type("Wasser");
  r.input.Key(key::wEsc);
  r.Type("N");
  r.input.Key(key::wF(3)).Key(key::wF(6)).Key(key::wEnter);
  r.Run();
  EXPECT_TRUE(r.Shows("Bitte den Stoff angeben."));
  EXPECT_TRUE(r.Stored().empty());
}

TEST(RegisterForm, F4InTheNameFieldPicksFromTheSubstanceList) {
  InventoryRun r;
  r.input.Key(key::wF(3)).Key(key::wF(4)).Key(key::wDown).Key(key::wEnter);
  r.Run();
  const std::string second = Trim(RecordField(r.Substances(), 2, 2));
  EXPECT_TRUE(r.Shows(Utf8FromCp437(second))) << r.Screen();
  EXPECT_TRUE(r.Shows("Stoffliste Nr. 2:"));
}

TEST(RegisterForm, AChangeByAnotherCopyIsNotOverwrittenAndItsValuesAreShown) {
  InventoryRun r;
  r.Seed({Make("Aceton", "B 1")});
  r.input.Key(key::wEnter);
  r.input.Key(key::wEnter).Key(key::wEnter).Type("7");
  r.input.Wait(0.1).Key(key::wF(6)).Key(key::wEnter);
  r.input.trigger = key::wF(6);
  r.input.hook = [&] {
    Database other = OpenInventoryFile(r.dbPath);
    ContainerRepository theirs(other);
    Container c = theirs.All().at(0);
    c.raum = "Lager";
    ASSERT_EQ(theirs.Update(c), SaveResult::Saved);
  };
  r.Run();
  EXPECT_TRUE(r.Shows("Inzwischen anderswo geändert")) << r.Screen();
  EXPECT_EQ(FormMessage(r), "Inzwischen anderswo geändert: die aktuellen Werte stehen hier.");
  EXPECT_TRUE(r.Shows("Lager"));
  auto stored = r.Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].raum, "Lager");
  EXPECT_EQ(stored[0].menge, 1.0);
  EXPECT_EQ(stored[0].version, 2);
}

// A row as another tool wrote it: texts CP437 has no byte for, values
// longer than the form's fields, an amount beyond what the screen shows.
constexpr const char* kForeignRow =
    "INSERT INTO gebinde (stoff, menge, anzahl, raum, schrank, lieferant, bemerkung, geaendert) VALUES ("
    "'Ethanol', 1e300, 123456789, 'Raum 3–4 Altbau', 'S1', "
    "'Chemikalien-Großhandel Müller & Söhne, Zweigwerk Nord', '→ ' || printf('%.*c', 100000, 'x'), 'gestern')";
constexpr const char* kForeignValues =
    "SELECT stoff || '|' || menge || '|' || anzahl || '|' || raum || '|' || lieferant || '|' || "
    "length(bemerkung) || substr(bemerkung, 1, 2) FROM gebinde";

TEST(RegisterForm, EditingOneFieldKeepsEveryOtherValueAsTheFileHeldIt) {
  InventoryRun r;
  r.SeedSql(kForeignRow);
  const std::string before = r.StoredSql(kForeignValues);
  ASSERT_EQ(before, "Ethanol|1.0e+300|123456789|Raum 3–4 Altbau|Chemikalien-Großhandel Müller & Söhne, Zweigwerk Nord|100002→ ");
  r.SeedSql("INSERT INTO gebinde (stoff, menge, geaendert) VALUES ('Wasser', 1e300, 'gestern')");
  r.input.Key(key::wEnter).Wait(0.1);
  for (int f = 1; f < 7; ++f) r.input.Key(key::wEnter);  // Schrank
  r.Type("S2");
  r.input.Key(key::wF(6));
  r.Type("J");
  r.Run();
  EXPECT_TRUE(r.input.EverShowed(Cp437("Raum 3?4 Al»")));  // the stand-in on the screen only
  EXPECT_TRUE(r.input.EverShowed(Cp437("12345»")));
  EXPECT_TRUE(r.input.EverShowed(Cp437("zu groß")));
  EXPECT_EQ(r.StoredSql(kForeignValues + std::string(" WHERE id = 1")), before);
  EXPECT_EQ(r.StoredSql("SELECT schrank || version FROM gebinde WHERE id = 1"), "S22");
  EXPECT_NE(r.Row(6).find("zu groß g"), std::string::npos) << r.Row(6);
  EXPECT_EQ(r.Screen().find("inf"), std::string::npos);
}

TEST(RegisterForm, AValueTooLongForItsFieldIsNotChangedThere) {
  for (int field : {5, 6, 10, 16}) {  // Anzahl, Raum, Lieferant, Bemerkung
    InventoryRun r;
    r.SeedSql(kForeignRow);
    const std::string before = r.StoredSql(kForeignValues);
    r.input.Key(key::wEnter);
    for (int f = 1; f < field; ++f) r.input.Key(key::wEnter);
    r.Type("9");
    r.input.Key(key::wF(6));
    r.Type("J");
    r.Run();
    EXPECT_EQ(FormMessage(r), "Zu lang, um hier geändert zu werden: der Wert bleibt, wie er ist.") << field;
    EXPECT_EQ(r.ui.CursorRow(), 3 + field);
    EXPECT_EQ(r.StoredSql(kForeignValues), before) << field;
    EXPECT_EQ(r.StoredSql("SELECT version FROM gebinde"), "1");
  }
}

TEST(RegisterForm, ATextEditedAroundAStandInKeepsTheCharacterBehindIt) {
  InventoryRun r;
  r.SeedSql("INSERT INTO gebinde (stoff, raum, geaendert) VALUES ('Ethanol', 'B 3–4', 'gestern')");
  r.input.Key(key::wEnter).Keys({key::wEnter, key::wEnter, key::wEnter, key::wEnter, key::wEnter});
  r.input.Key(key::wHome);  // a cursor key first: typing overwrites instead of replacing
  r.Type("C");
  r.input.Key(key::wF(6));
  r.Type("J");
  r.Run();
  EXPECT_EQ(r.StoredSql("SELECT raum FROM gebinde"), "C 3–4");
}

TEST(RegisterList, DeleteAsksWhyAndKeepsTheContainerAsPast) {
  InventoryRun r;
  r.Seed({Make("Aceton"), Make("Benzin")});
  r.input.Key(key::wDel).Key(key::wEsc);  // no reason, nothing happens
  r.input.Key(key::wDel).Type("x");       // not a reason: a beep, the question stays
  r.Type("e");
  r.Run();
  auto stored = r.Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].verbleib, "entsorgt");
  EXPECT_EQ(stored[0].verbleibDatum, "2024-06-15");
  EXPECT_TRUE(IsCurrent(stored[1]));
  EXPECT_NE(r.Row(5).find("Benzin"), std::string::npos);
  EXPECT_EQ(r.Row(6).find("Aceton"), std::string::npos);

  // A shows the past containers too, marked and in their own colour.
  InventoryRun a;
  a.Seed({Make("Aceton"), Make("Benzin")});
  a.input.Key(key::wDel).Type("v").Key(key::wDown).Type("a");
  a.Run();
  EXPECT_NE(a.Row(5).find("Aceton"), std::string::npos) << a.Screen();
  EXPECT_NE(a.Row(5).find("verbraucht"), std::string::npos);
  EXPECT_EQ(a.Attr(5, 10), kPastColour);
  EXPECT_EQ(a.Attr(6, 10), kBarColour);
}

TEST(RegisterList, HistoryShowsEveryChangeWithTheLoginName) {
  InventoryRun r;
  r.Seed({Make("Aceton", "B 1")});
  r.input.Key(key::wEnter).Keys({key::wEnter, key::wEnter, key::wEnter, key::wEnter, key::wEnter});
  r.Type("Lager");
  r.input.Key(key::wF(6)).Type("J");
  r.Type("v");
  r.Run();
  EXPECT_TRUE(r.Shows("Verlauf: Aceton")) << r.Screen();
  EXPECT_TRUE(r.Shows("angelegt"));
  EXPECT_TRUE(r.Shows("Raum: B 1 -> Lager"));
  EXPECT_TRUE(r.Shows(LoginName()));
  Database db = OpenInventoryFile(r.dbPath);
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM protokoll"), 2);
  // The log is only added to.
  EXPECT_THROW(db.Exec("UPDATE protokoll SET benutzer = 'x'"), SqliteError);
  EXPECT_THROW(db.Exec("DELETE FROM protokoll"), SqliteError);
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM protokoll"), 2);
}

TEST(RegisterList, CsvExportWritesTheFile) {
  InventoryRun r;
  Container c = Make("Salzsäure; 37 %", "B 1");
  c.bemerkung = "\"dicht\"";
  r.Seed({c});
  r.input.Key(key::wF(7));
  r.Run();
  const std::string csv = r.workDir.Read("INVENTAR.CSV");
  EXPECT_EQ(csv.substr(0, 8), "\xEF\xBB\xBFStoff");
  EXPECT_NE(csv.find("\r\n\"Salzsäure; 37 %\";"), std::string::npos);
  EXPECT_NE(csv.find("\"\"\"dicht\"\"\""), std::string::npos);
  EXPECT_TRUE(r.Shows("1 Gebinde geschrieben"));
}

// The file gets what the database holds when it is written, whole: the
// notice counts those rows, not the list shown before.
TEST(RegisterList, CsvExportCountsTheRowsWrittenAndKeepsTheTexts) {
  InventoryRun r;
  r.SeedSql(kForeignRow);
  r.input.Key(key::wF(7));
  r.input.trigger = key::wF(7);
  r.input.hook = [&] { r.Seed({Make("Aceton"), Make("Benzin")}); };
  r.Run();
  EXPECT_TRUE(r.Shows("INVENTAR.CSV: 3 Gebinde geschrieben.")) << r.Screen();
  const std::string csv = r.workDir.Read("INVENTAR.CSV");
  EXPECT_NE(csv.find(";Raum 3–4 Altbau;S1;Chemikalien-Großhandel Müller & Söhne, Zweigwerk Nord;"), std::string::npos);
  EXPECT_NE(csv.find(";→ xxx"), std::string::npos);
  EXPECT_NE(csv.find(";123456789;"), std::string::npos);
}

TEST(RegisterList, PrintsThroughTheServiceOnlyWhenOnline) {
  InventoryRun r;
  r.Seed({Make("Aceton", "B 1")});
  r.input.Key(key::wF(8)).Wait(0.1).Key(key::wEnter).Key(key::wF(8));
  r.input.trigger = key::wEnter;
  r.input.hook = [&] { r.printer->set_status(0x01); };
  r.Run();
  ASSERT_EQ(r.printer->jobs.size(), 1u);
  const std::string& job = r.printer->jobs[0];
  EXPECT_EQ(job.find("Gefahrstoffverzeichnis - Stand 15.06.2024"), 0u);
  EXPECT_NE(job.find("Seite 1 von 1"), std::string::npos);
  EXPECT_NE(job.find("Aceton"), std::string::npos);
  EXPECT_TRUE(r.Shows("Drucker überprüfen!"));
}

// Without a printer F8 says why and offers the PDF file, made by cairo;
// pdftotext reads it back.
TEST(RegisterList, WithoutAPrinterF8OffersTheRegisterAsPdf) {
  InventoryRun r;
  r.printer->set_status(0x08);  // no print service
  Container c = Make("Natronlauge", "B 1");
  c.konzentration = "32 %";
  c.lieferant = Cp437("Chemikalien-Großhandel Müller");
  c.sdbDatum = "2023-05-02";
  std::vector<Container> many = {c};
  for (int i = 0; i < 80; ++i) many.push_back(Make("Stoff " + std::to_string(i), "C 2"));
  r.Seed(many);
  r.input.Key(key::wF(8)).Wait(0.1).Key(key::wEnter).Type("J");
  r.Run();
  EXPECT_TRUE(r.input.EverShowed(Cp437("Kein Druckdienst oder kein Standarddrucker.")));
  EXPECT_TRUE(r.Shows("GEFSTOFF.PDF: 3 Seiten geschrieben.")) << r.Screen();
  EXPECT_TRUE(r.printer->jobs.empty());
  const std::string pdf = r.workDir.Read("GEFSTOFF.PDF");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  const std::string text = r.workDir.path() + "GEFSTOFF.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + r.workDir.path() + "GEFSTOFF.PDF' '" + text + "'").c_str()), 0)
      << "pdftotext (poppler-utils) is installed by scripts/setup.sh";
  const std::string read = r.workDir.Read("GEFSTOFF.txt");
  for (const char* word : {"Gefahrstoffverzeichnis", "Stand 15.06.2024", "Seite 1 von 3", "Seite 3 von 3",
                           "Natronlauge, 32 %", "Chemikalien-Großhandel Müller", "02.05.2023", "Mengenbereich",
                           "Arbeitsbereich", "Maßgeblich ist das jeweils aktuelle Sicherheitsdatenblatt", "Stoff 79"})
    EXPECT_NE(read.find(word), std::string::npos) << word << "\n" << read.substr(0, 3000);
}

TEST(RegisterList, SettingsNameTheSchoolOnThePrintoutAndTheStoreRooms) {
  InventoryRun r;
  Container e = Make("Ethanol", "B 1"), stored = Make("Ethanol", "Lager");
  e.menge = stored.menge = 2.5;
  e.einstufungHand = stored.einstufungHand = "H225 H319";
  r.Seed({e, stored});
  r.Type("e");
  r.Type("Gymnasium am See");
  r.input.Key(key::wEnter);
  r.Type("3");
  r.input.Key(key::wEnter);
  r.Type("Lager, Vorbereitung");
  r.input.Key(key::wEnter).Key(key::wF(8)).Wait(0.1).Key(key::wEnter).Key(key::wF(9)).Key(key::wPgDn);
  r.Run();
  ASSERT_EQ(r.printer->jobs.size(), 1u);
  EXPECT_EQ(r.printer->jobs[0].find("Gefahrstoffverzeichnis - Stand 15.06.2024 - Gymnasium am See"), 0u);
  EXPECT_EQ(r.StoredSql("SELECT group_concat(name || '=' || wert, ';') FROM (SELECT * FROM einstellung ORDER BY name)"),
            "lagerraeume=Lager, Vorbereitung;schule=Gymnasium am See;sdb_jahre=3");
  EXPECT_TRUE(r.Shows("Raum B 1:")) << r.Screen();
  EXPECT_TRUE(r.Shows("Ethanol: 2,5 l je Gebinde, mehr als 1 l außerhalb des Lagers"));
  EXPECT_FALSE(r.Shows("Raum LAGER:"));
}

TEST(RegisterList, SummaryPerRoom) {
  InventoryRun r;
  Container a = Make("Aceton", "B 1");
  a.gefahr = "F,Xi";
  a.menge = 500;
  a.einheit = "ml";
  a.anzahl = 2;
  r.Seed({a});
  r.input.Key(key::wF(9));
  r.Run();
  EXPECT_TRUE(r.Shows("Raum B 1: 2 Gebinde")) << r.Screen();
  EXPECT_TRUE(r.Shows("F      1 l"));
  EXPECT_TRUE(r.Shows("keine Gebinde, die getrennt zu lagern sind"));
}

TEST(RegisterList, TheSummaryNamesEveryPairToStoreApart) {
  InventoryRun r;
  Container acid = Make("Salzsäure", "B 1"), cyanide = Make("Kaliumcyanid", "B 1"), elsewhere = Make("Natriumcyanid", "C");
  acid.schrank = cyanide.schrank = "Giftschrank";
  cyanide.stoffNr = RecordOf(r, "Kaliumcyanid");
  r.Seed({acid, cyanide, elsewhere});
  r.input.Key(key::wF(9)).Key(key::wPgDn);
  r.Run();
  EXPECT_TRUE(r.Shows("Raum B 1, Schrank Giftschrank:")) << r.Screen();
  EXPECT_TRUE(r.Shows("Salzsäure / Kaliumcyanid"));
  EXPECT_TRUE(r.Shows("Säure neben Cyanid oder Sulfid: giftige Gase (TRGS 510 Nr. 13.2)"));
  EXPECT_FALSE(r.Shows("Natriumcyanid"));
}

TEST(RegisterList, TheLegalColumnsShowTheGhsClassificationOfTheLinkedRecord) {
  InventoryRun r;
  const int benzol = RecordOf(r, "Benzol");
  safety::GhsRecord ghs;
  ghs.number = benzol;
  ghs.cas = "71-43-2";
  ghs.classes = {"Flam. Liq. 2", "Carc. 1A"};
  ghs.hazards = {"H225", "H350"};
  ghs.pictograms = {"GHS02", "GHS08"};
  ghs.signalWord = "Gefahr";
  ghs.storageClass = "3";
  ghs.source = "CLP Anhang VI";
  r.SetGhsRecord(ghs);
  Container b = Make("Benzol", "B 1");
  b.stoffNr = benzol;
  b.menge = 2.5;
  b.anzahl = 2;
  b.konzentration = "99 %";
  Container mix = Make("Reinigerlösung", "B 1");
  mix.einstufungHand = "H315 H319 GHS07";  // a mixture: from its SDS
  r.Seed({b, mix});
  r.input.Key(key::wRight);
  r.Run();
  EXPECT_NE(r.Row(3).find("Menge ges."), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(5).find("C1A Benzol"), std::string::npos) << r.Row(5);  // today's CMR category
  EXPECT_NE(r.Row(5).find("99 %"), std::string::npos);
  EXPECT_NE(r.Row(5).find("1-10 l"), std::string::npos);  // 2 x 2,5 l
  EXPECT_NE(r.Row(5).find("H225 H350 GHS"), std::string::npos);
  EXPECT_NE(r.Row(5).find(" 3 "), std::string::npos);
  EXPECT_NE(r.Row(6).find("H315 H319 GHS"), std::string::npos);

  // The detail shows every value whole; the SDS view the reference.
  InventoryRun d;
  d.SetGhsRecord(ghs);
  b.bemerkung = Cp437("Nur im Abzug verwenden; Reste in den Sammelbehälter für halogenfreie Lösemittel geben, nie in den Ausguss");
  b.lieferant = Cp437("Chemikalien-Großhandel Müller");
  d.Seed({b});
  d.input.Key(key::wSpace).Wait(0.1).Key(key::wEsc).Key(key::wRight).Key(key::wRight);
  d.Run();
  EXPECT_TRUE(d.input.EverShowed(Cp437("Einstufung: H225 H350 GHS02 GHS08")));
  EXPECT_TRUE(d.input.EverShowed(Cp437("Mengenbereich: 1-10 l")));
  EXPECT_TRUE(d.input.EverShowed(Cp437("nie in den Ausguss")));
  EXPECT_NE(d.Row(3).find("Lieferant"), std::string::npos);
  EXPECT_NE(d.Row(5).find("Chemikalien-Groß"), std::string::npos) << d.Row(5);
}

// A linked acid is classified at its concentration, typed in % or in mol/l
// (turned into % through the molar mass at 1 g/ml, said to be estimated).
TEST(RegisterList, AnAcidIsClassifiedByItsConcentrationLimits) {
  struct Case {
    const char* name;
    const char* konzentration;
    std::vector<const char*> shown;
  } cases[] = {
      {"Salzsäure verdünnt", "10 %",
       {"Einstufung: H290 H335 H315 H319 GHS05 GHS07", "Bei 10 %:", "nicht Skin Corr.", "1B H314 >=25",
        "(harmonisiert))"}},  // the source, whole
      {"Salzsäure", "1 mol/l",
       {"Einstufung: H290 GHS05", "Konzentrationsregel: Bei 1 mol/l (3,6 %, aus mol/l geschätzt mit 1",
        "nicht Skin Corr. 1B H314 >=25"}},
  };
  for (const auto& k : cases) {
    InventoryRun r;
    r.SetGhsRecord(HydrochloricAcid());
    Container c = Make(k.name, "B 1");
    c.stoffNr = 203;
    c.konzentration = k.konzentration;
    r.Seed({c});
    r.input.Key(key::wRight).Key(key::wSpace);
    r.Run();
    for (const char* text : k.shown) EXPECT_TRUE(r.Shows(text)) << k.konzentration << ": " << text << "\n" << r.Screen();
  }
}

TEST(RegisterList, CompletenessCheckAndSummaryNameWhatIsMissing) {
  InventoryRun r;
  Container ok = Make("Aceton", "B 1", "2025-01-01");
  ok.stoffNr = RecordOf(r, "Aceton");
  ok.lieferant = "Chemie AG";
  ok.sdbDatum = "2023-01-10";
  ok.geprueft = "2024-03-01";
  Container bad = Make("Putzmittel X", "", "2024-01-31");
  bad.sdbDatum = "2018-05-01";
  r.Seed({ok, bad});
  r.Type("p");
  r.input.Wait(0.1).Key(key::wPgDn).Wait(0.1).Key(key::wEsc).Key(key::wF(9));
  r.Run();
  for (const char* text : {"Putzmittel X: Raum, Lieferant fehlt", "Putzmittel X: nicht verknüpft",
                           "Putzmittel X: SDB vom 01.05.2018", "Putzmittel X: prüfen bis 31.01.2024",
                           "Putzmittel X: nie geprüft", "1    Pflichtangabe fehlt"})
    EXPECT_TRUE(r.input.EverShowed(Cp437(text))) << text;
  EXPECT_FALSE(r.input.EverShowed(Cp437("Aceton (B 1): ")));
  // The summary shows the same counts.
  EXPECT_TRUE(r.Shows("Vollständigkeit (Taste P):")) << r.Screen();
  EXPECT_TRUE(r.Shows("1    Sicherheitsdatenblatt veraltet"));
}

TEST(RegisterList, TheReviewWalksARoomCabinetByCabinet) {
  InventoryRun r;
  Container a = Make("Aceton", "B 1"), b = Make("Benzin", "B 1"), c = Make("Calciumoxid", "b 1"),
            other = Make("Dichlormethan", "C 2");
  a.schrank = "S2";
  b.schrank = "S1";
  c.schrank = "S1";
  r.Seed({a, b, c, other});
  r.Type("r");
  r.Type("B 1");
  r.input.Key(key::wEnter).Wait(0.1);
  r.input.Key(key::wSpace).Wait(0.1);  // Benzin (S1)
  r.input.Key(key::wPgDn).Wait(0.1);   // Calciumoxid passed
  r.input.Key(key::wSpace);            // Aceton (S2)
  r.Run();
  EXPECT_TRUE(r.input.EverShowed("Schrank S1"));
  EXPECT_TRUE(r.input.EverShowed(Cp437("Schrank S2  - nächster Schrank   Gebinde 3 von 3")));
  EXPECT_TRUE(r.Shows("2 Gebinde als geprüft bestätigt.")) << r.Screen();
  for (const auto& s : r.Stored()) {
    const bool confirmed = s.stoff == "Aceton" || s.stoff == "Benzin";
    EXPECT_EQ(s.geprueft.has_value(), confirmed) << s.stoff;
    if (confirmed) {
      EXPECT_EQ(*s.geprueft, "2024-06-15");
    }
  }
}

TEST(RegisterList, SearchFindsInEveryColumnAndTheFilterNarrowsTheList) {
  struct Case {
    const char* typed;
    int row;
  } cases[] = {{"nord", 6}, {"KÜHL", 7}, {"7647", 5}, {"s 3", 6}};
  for (const auto& c : cases) {
    InventoryRun r;
    Container a = Make("Aceton", "B 1"), b = Make("Benzin", "C 2"), k = Make("Kaliumcyanid", "C 2");
    a.cas = "7647-01-0";
    b.lieferant = "Chemie Nord";
    b.schrank = "S 3";
    k.bemerkung = Cp437("im Kühlschrank");
    r.Seed({a, b, k});
    r.input.Key(key::wF(2));
    r.Type(c.typed);
    r.input.Key(key::wEnter);
    r.Run();
    EXPECT_EQ(r.Attr(c.row, 10), kBarColour) << c.typed;
  }
  InventoryRun f;
  f.Seed({Make("Aceton", "B 1"), Make("Benzin", "C 2"), Make("Kaliumcyanid", "c 2", "2024-01-01")});
  f.Type("f");
  f.Type("r");
  f.Type("c 2");
  f.input.Key(key::wEnter);
  f.Run();
  EXPECT_NE(f.Row(5).find("Benzin"), std::string::npos) << f.Screen();
  EXPECT_NE(f.Row(6).find("Kaliumcyanid"), std::string::npos);
  EXPECT_EQ(f.Row(7).find("Aceton"), std::string::npos);
  EXPECT_TRUE(f.Shows("Gefiltert"));
  InventoryRun o;
  o.Seed({Make("Aceton", "B 1"), Make("Benzin", "C 2"), Make("Kaliumcyanid", "c 2", "2024-01-01")});
  o.Type("fü");
  o.Run();
  EXPECT_NE(o.Row(5).find("Kaliumcyanid"), std::string::npos) << o.Screen();
  EXPECT_EQ(o.Screen().find("Aceton"), std::string::npos);
}

TEST(InventoryProgram, EscHandsBackToStoffkit) {
  InventoryRun r;
  r.programDir.Write("STOFFKIT", "");
  std::filesystem::permissions(r.programDir.path() + "STOFFKIT", std::filesystem::perms::owner_all);
  r.input.Key(key::wEsc);
  ProgramExit exit;
  ASSERT_TRUE(r.Run(&exit));
  EXPECT_EQ(exit.handOverPath, r.programDir.path() + "STOFFKIT");

  InventoryRun missing;
  missing.input.Key(key::wEsc);
  ASSERT_TRUE(missing.Run(&exit));
  EXPECT_TRUE(exit.handOverPath.empty());
  EXPECT_NE(exit.message.find("STOFFKIT"), std::string::npos);
}

TEST(InventoryProgram, ADamagedFileIsNamedAndLeftAsItWas) {
  InventoryRun r;
  const std::string bytes = "SQLite format 3" + std::string(200, '\x01');
  r.workDir.Write("INVENTAR.DB", bytes);
  r.input.Key(key::wEnter);
  ProgramExit exit;
  ASSERT_TRUE(r.Run(&exit));
  EXPECT_TRUE(r.input.EverShowed(Cp437("Die Inventardatei ist beschädigt")));
  EXPECT_NE(exit.message.find("Die Inventardatei ist beschädigt"), std::string::npos);
  EXPECT_EQ(r.workDir.Read("INVENTAR.DB"), bytes);
}

// Damage the first screen does not meet is found before the first change
// (the form, a deletion); damage the reading meets ends it at once. Either
// way the message is shown, the program ends, and the file stays as it was.
TEST(InventoryProgram, ADamagedPageIsNamedBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    void (*damage)(std::string&, const FilePages&);
    std::vector<textui::KeyWord> keys;  // then a pause, and a key for the message
    bool listShown;
  } cases[] = {
      {"free list, new container", DamageFreeList, {key::wF(3)}, true},
      {"free list, deletion", DamageFreeList, {key::wDel}, true},  // before the reason is asked
      {"free list, editing", DamageFreeList, {key::wEnter}, true},
      {"table", DamageTableRoot, {}, false},
  };
  for (const auto& c : cases) {
    InventoryRun r;
    const auto pages = WriteFileWithFreePages(r.dbPath);
    std::string bytes = r.workDir.Read("INVENTAR.DB");
    c.damage(bytes, pages);
    r.workDir.Write("INVENTAR.DB", bytes);
    r.input.Keys(c.keys).Wait(0.5).Key(key::wEnter);
    ProgramExit exit;
    ASSERT_TRUE(r.Run(&exit)) << c.name;
    EXPECT_EQ(r.input.EverShowed("Stoff 0"), c.listShown) << c.name;
    EXPECT_FALSE(r.input.EverShowed("Neues Gebinde")) << c.name;
    EXPECT_TRUE(r.input.EverShowed(Cp437("Die Inventardatei ist beschädigt"))) << c.name;
    EXPECT_EQ(exit.status, 1) << c.name;
    EXPECT_NE(exit.message.find("Die Inventardatei ist beschädigt"), std::string::npos) << c.name;
    EXPECT_EQ(r.workDir.Read("INVENTAR.DB"), bytes) << c.name;
    // Nothing new beside it either: the log opened for it held nothing.
    EXPECT_FALSE(std::filesystem::exists(r.dbPath + "-wal")) << c.name;
    EXPECT_FALSE(std::filesystem::exists(r.dbPath + "-shm")) << c.name;
  }
}

TEST(InventoryProgram, AnEmptyFileIsNamedBeforeItIsSetUpAsNew) {
  InventoryRun r;
  r.workDir.Write("INVENTAR.DB", "");
  r.input.Wait(0.1);
  r.Run();
  EXPECT_TRUE(r.Shows("INVENTAR.DB ist leer (0 Byte): ein neues Verzeichnis wird angelegt.")) << r.Screen();
  EXPECT_EQ(std::filesystem::file_size(r.dbPath), 0u);  // not before the user has seen it
  r.input.Key(key::wEnter).Key(key::wF(3));
  r.Type("Aceton");
  r.input.Key(key::wF(6));
  r.Type("J");
  r.Run();
  ASSERT_EQ(r.Stored().size(), 1u);
}

// Root may write any file: the file is read-only for the program when it
// runs as another user, so a root test runs it in a child that drops to
// nobody.
TEST(InventoryProgram, AReadOnlyFileIsNamedAtTheStart) {
  InventoryRun r;
  r.Seed({Make("Aceton")});
  std::filesystem::permissions(r.dbPath, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  const auto open = std::filesystem::perms::all;
  std::filesystem::permissions(r.workDir.path(), open);
  std::filesystem::permissions(r.programDir.path(), open);
  r.input.Wait(0.1).Key(key::wEnter);
  auto shown = [&] {
    r.Run();
    return r.input.EverShowed(Cp437("INVENTAR.DB ist schreibgeschützt: das Verzeichnis kann nur gelesen werden.")) &&
           r.Shows("Aceton");
  };
  test::ExpectAsNobody(shown, [&] { return r.Screen(); });
}

}  // namespace
}  // namespace stk::inventory::testing

namespace stk::inventory::testing {
namespace {

TEST(RealCupsInventory, TheRegisterReachesThePrintService) {
  const char* out = std::getenv("STK_CUPS_OUTPUT");
  if (!out) GTEST_SKIP() << "started by inventory_print.sh with a private cupsd";
  InventoryRun r;
  r.host.printer = dos::MakeSystemPrinter();
  r.Seed({Make("Aceton", "B 1.12"), Make("Benzin", "Lager")});
  r.input.Key(key::wF(8));
  r.Run();
  EXPECT_TRUE(r.Shows("Das Verzeichnis wurde gedruckt.")) << r.Screen();
  std::string printed;
  for (int i = 0; i < 200 && printed.find("Benzin") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out, std::ios::binary);
    printed.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(printed.find("Gefahrstoffverzeichnis - Stand 15.06.2024"), 0u) << printed;
  EXPECT_NE(printed.find("Seite 1 von 1"), std::string::npos);
  EXPECT_NE(printed.find("Aceton"), std::string::npos);
  EXPECT_NE(printed.find("Benzin"), std::string::npos);
}

}  // namespace
}  // namespace stk::inventory::testing
