#include <gtest/gtest.h>

#include "core/cp437.h"
#include "inventory/container_repository.h"
#include "inventory/inventory_file.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

struct RepoFixture : ::testing::Test {
  test::TempDir dir;
  std::string path = dir.path() + kInventoryFileName;
  Database db = OpenInventoryFile(path);
  ContainerRepository repo{db};

  static Container Sample() {
    Container c;
    c.stoff = "Salzs\x84ure 37 %";  // CP437 ä
    c.stoffNr = 170;
    c.cas = "7647-01-0";
    c.gefahr = "C";
    c.menge = 2.5;
    c.einheit = "l";
    c.anzahl = 2;
    c.raum = "B 1.12";
    c.schrank = "S\x84urenschrank";
    c.lieferant = "Chemikalien GmbH";
    c.beschafft = "2023-09-01";
    c.pruefen = "2025-09-01";
    c.sdbDatum = "2023-08-15";
    c.bemerkung = "Robert'); DROP TABLE gebinde;--";
    return c;
  }
};

TEST_F(RepoFixture, InsertedContainerComesBackAsStored) {
  Container c = Sample();
  repo.Insert(c);
  EXPECT_GT(c.id, 0);
  EXPECT_EQ(c.version, 1);
  EXPECT_FALSE(c.geaendert.empty());
  auto back = repo.Find(c.id);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, c);
  // The file holds UTF-8, which other tools read.
  EXPECT_EQ(db.QueryText("SELECT stoff FROM gebinde"), "Salzsäure 37 %");
  EXPECT_EQ(db.QueryText("SELECT bemerkung FROM gebinde"), "Robert'); DROP TABLE gebinde;--");
}

TEST_F(RepoFixture, EmptyOptionalValuesAreNull) {
  Container c;
  c.stoff = "Unbekannt";
  c.einheit = "St\x81" "ck";
  repo.Insert(c);
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM gebinde WHERE stoff_nr IS NULL AND cas IS NULL "
                        "AND menge IS NULL AND pruefen IS NULL"), 1);
  EXPECT_EQ(repo.Find(c.id)->einheit, "St\x81" "ck");
}

TEST_F(RepoFixture, TheFileRefusesRowsOutsideItsRules) {
  Container noName;
  EXPECT_THROW(repo.Insert(noName), SqliteError);
  Container badUnit = Sample();
  badUnit.einheit = "Fass";
  EXPECT_THROW(repo.Insert(badUnit), SqliteError);
  EXPECT_EQ(repo.All().size(), 0u);
}

TEST_F(RepoFixture, UpdateRaisesTheVersion) {
  Container c = Sample();
  repo.Insert(c);
  c.menge = 1.0;
  EXPECT_EQ(repo.Update(c), SaveResult::Saved);
  EXPECT_EQ(c.version, 2);
  EXPECT_EQ(repo.Find(c.id)->menge, 1.0);
}

TEST_F(RepoFixture, AChangeByAnotherConnectionIsNotOverwritten) {
  Container mine = Sample();
  repo.Insert(mine);
  Database other = OpenInventoryFile(path);
  ContainerRepository theirs(other);
  Container theirCopy = *theirs.Find(mine.id);
  theirCopy.raum = "Lager";
  ASSERT_EQ(theirs.Update(theirCopy), SaveResult::Saved);

  mine.raum = "B 2.01";
  EXPECT_EQ(repo.Update(mine), SaveResult::Conflict);
  EXPECT_EQ(repo.Retire(mine, "entsorgt", "2024-06-15"), SaveResult::Conflict);
  EXPECT_EQ(repo.Find(mine.id)->raum, "Lager");
  EXPECT_TRUE(IsCurrent(*repo.Find(mine.id)));

  // Another tool may still delete a row.
  other.Exec("DELETE FROM gebinde");
  EXPECT_EQ(repo.Update(mine), SaveResult::Gone);
  EXPECT_TRUE(repo.All().empty());
}

// What the file holds beyond what the program shows (characters without a
// CP437 byte, as another tool wrote them) stays when another value changes.
TEST_F(RepoFixture, AnUpdateWritesOnlyTheChangedValues) {
  db.Exec("INSERT INTO gebinde (stoff, raum, schrank, lieferant, bemerkung, anzahl, menge, geaendert) "
          "VALUES ('Ethanol ≥ 99 %', 'Raum 3–4 Altbau', 'Schrank →', 'Lieferant ☺', 'x', 123456789, 1e300, 'gestern')");
  Container c = repo.All().at(0);
  const auto row = [&] {
    return db.QueryText("SELECT stoff || '|' || raum || '|' || schrank || '|' || lieferant || '|' || "
                        "anzahl || '|' || menge || '|' || bemerkung FROM gebinde");
  };
  const std::string before = row();
  c.bemerkung = "y";
  ASSERT_EQ(repo.Update(c), SaveResult::Saved);
  EXPECT_EQ(row(), before.substr(0, before.size() - 1) + "y");
  EXPECT_EQ(c.version, 2);
  c.raum = Cp437("Raum 3?4 Neubau");
  ASSERT_EQ(repo.Update(c), SaveResult::Saved);
  EXPECT_EQ(db.QueryText("SELECT raum FROM gebinde"), "Raum 3–4 Neubau");
  // Nothing changed: nothing written, the version stays.
  ASSERT_EQ(repo.Update(c), SaveResult::Saved);
  EXPECT_EQ(db.QueryInt("SELECT version FROM gebinde"), 3);
}

TEST_F(RepoFixture, AFullDiskLosesNothingAlreadyStored) {
  Container c = Sample();
  repo.Insert(c);
  // No page more may be added: the next insert fails as on a full disk.
  db.Exec("PRAGMA max_page_count = " + std::to_string(db.QueryInt("PRAGMA page_count")));
  Container big = Sample();
  big.bemerkung = std::string(100000, 'x');
  try {
    repo.Insert(big);
    FAIL() << "stored on a full disk";
  } catch (const SqliteError& e) {
    EXPECT_EQ(FaultOfSqliteCode(e.code()), Fault::DiskFull);
  }
  Database again = OpenInventoryFile(path);
  auto all = ContainerRepository(again).All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], c);
}

}  // namespace
}  // namespace stk::inventory
