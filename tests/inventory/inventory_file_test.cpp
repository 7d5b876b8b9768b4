#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "inventory/container_repository.h"
#include "inventory/inventory_file.h"
#include "tests/inventory/inventory_fixture.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

using test::TempDir;

Fault FaultOpening(const std::string& path) {
  try {
    OpenInventoryFile(path);
  } catch (const InventoryFault& f) {
    return f.fault();
  }
  ADD_FAILURE() << "opened " << path;
  return Fault::Other;
}

TEST(InventoryFile, NewFileIsCreatedInWalModeWithItsSchemaVersion) {
  TempDir dir;
  const std::string path = dir.path() + kInventoryFileName;
  {
    Database db = OpenInventoryFile(path);
    EXPECT_EQ(db.QueryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(db.QueryInt("PRAGMA user_version"), SchemaVersion());
    EXPECT_EQ(db.QueryInt("PRAGMA application_id"), kApplicationId);
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM gebinde"), 0);
  }
  // Opening it again keeps what is there.
  {
    Database db = OpenInventoryFile(path);
    ContainerRepository repo(db);
    Container c;
    c.stoff = "Aceton";
    repo.Insert(c);
  }
  Database db = OpenInventoryFile(path);
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM gebinde"), 1);
}

TEST(InventoryFile, AnEmptyFileIsTakenAsNew) {
  TempDir dir;
  dir.Write(kInventoryFileName, "");
  Database db = OpenInventoryFile(dir.path() + kInventoryFileName);
  EXPECT_EQ(db.QueryInt("PRAGMA user_version"), SchemaVersion());
}

// Each fixture is left byte for byte as it was.
TEST(InventoryFile, DamagedForeignOrNewerFilesAreRefusedUntouched) {
  TempDir dir;
  const std::string path = dir.path() + kInventoryFileName;
  auto makeDb = [&](const char* sql) {
    std::remove(path.c_str());
    Database db(path, Database::Mode::ReadWriteCreate);
    db.Exec(sql);
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    Fault fault;
  } cases[] = {
      {"text file", [&] { dir.Write(kInventoryFileName, "Raum 1;Aceton;1 l\r\n"); }, Fault::Damaged},
      {"zeros", [&] { dir.Write(kInventoryFileName, std::string(8192, '\0')); }, Fault::Damaged},
      {"foreign", [&] { makeDb("CREATE TABLE kunden (name TEXT)"); }, Fault::Foreign},
      {"newer", [&] { makeDb("PRAGMA application_id = 1398033225; PRAGMA user_version = 99; "
                             "CREATE TABLE gebinde (id INTEGER)"); }, Fault::TooNew},
      {"ours without table", [&] { makeDb("PRAGMA application_id = 1398033225; PRAGMA user_version = 1; "
                                          "CREATE TABLE x (id INTEGER)"); }, Fault::Damaged},
  };
  for (const auto& c : cases) {
    c.make();
    const std::string before = dir.Read(kInventoryFileName);
    EXPECT_EQ(FaultOpening(path), c.fault) << c.name;
    EXPECT_EQ(dir.Read(kInventoryFileName), before) << c.name;
    EXPECT_NE(access((path + "-wal").c_str(), F_OK), 0) << c.name;
  }
}

TEST(InventoryFile, APageOverwrittenWithGarbageIsDamaged) {
  TempDir dir;
  const std::string path = dir.path() + kInventoryFileName;
  {
    Database db = OpenInventoryFile(path);
    ContainerRepository repo(db);
    testing::InsertManyContainers(repo);
    db.Exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
  }
  std::string bytes = dir.Read(kInventoryFileName);
  ASSERT_GT(bytes.size(), 5u * 4096);
  for (std::size_t i = 3 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  dir.Write(kInventoryFileName, bytes);
  EXPECT_EQ(FaultOpening(path), Fault::Damaged);
  EXPECT_EQ(dir.Read(kInventoryFileName), bytes);
}

// A file of the first schema, as the earlier program wrote it.
void WriteFirstSchemaFile(const std::string& path) {
  Database db(path, Database::Mode::ReadWriteCreate);
  db.Exec(R"(CREATE TABLE gebinde (
           id INTEGER PRIMARY KEY,
           stoff TEXT NOT NULL CHECK (length(stoff) > 0),
           stoff_nr INTEGER CHECK (stoff_nr >= 1),
           cas TEXT,
           gefahr TEXT NOT NULL DEFAULT '',
           menge REAL CHECK (menge >= 0),
           einheit TEXT NOT NULL DEFAULT 'g' CHECK (einheit IN ('g', 'kg', 'ml', 'l', 'Stück')),
           anzahl INTEGER NOT NULL DEFAULT 1 CHECK (anzahl >= 1),
           raum TEXT NOT NULL DEFAULT '',
           schrank TEXT NOT NULL DEFAULT '',
           lieferant TEXT NOT NULL DEFAULT '',
           beschafft TEXT,
           pruefen TEXT,
           sdb_datum TEXT,
           bemerkung TEXT NOT NULL DEFAULT '',
           geaendert TEXT NOT NULL,
           version INTEGER NOT NULL DEFAULT 1);
         CREATE INDEX gebinde_raum ON gebinde (raum, schrank);
         CREATE INDEX gebinde_pruefen ON gebinde (pruefen);
         INSERT INTO gebinde (stoff, menge, einheit, raum, bemerkung, geaendert, version)
           VALUES ('Salzsäure', 2.5, 'l', 'B 1', 'alt', '2020-01-01T10:00:00', 3);
         PRAGMA application_id = 1398033225;
         PRAGMA user_version = 1;)");
}

TEST(InventoryFile, AFileOfTheFirstSchemaIsBroughtForwardWithItsContainers) {
  TempDir dir;
  const std::string path = dir.path() + kInventoryFileName;
  WriteFirstSchemaFile(path);
  Database db = OpenInventoryFile(path);
  EXPECT_EQ(db.QueryInt("PRAGMA user_version"), SchemaVersion());
  ContainerRepository repo(db, "pruefer");
  auto all = repo.All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].stoff, "Salzs\x84ure");
  EXPECT_EQ(all[0].menge, 2.5);
  EXPECT_EQ(all[0].bemerkung, "alt");
  EXPECT_EQ(all[0].version, 3);
  EXPECT_TRUE(IsCurrent(all[0]));
  EXPECT_TRUE(all[0].konzentration.empty());
  EXPECT_FALSE(all[0].geprueft);
  // The new fields take values, and the change is logged.
  Container c = all[0];
  c.konzentration = "10 %";
  c.geprueft = "2024-06-15";
  ASSERT_EQ(repo.Update(c), SaveResult::Saved);
  EXPECT_EQ(repo.Find(c.id)->konzentration, "10 %");
  auto log = repo.History(c.id);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].benutzer, "pruefer");
  EXPECT_EQ(log[0].aenderung, "Konzentration: - -> 10 %\nGepr\x81" "ft am: - -> 15.06.2024");
  // Opening once more changes nothing.
  Database again = OpenInventoryFile(path);
  EXPECT_EQ(ContainerRepository(again).All().size(), 1u);
}

// The page check leaves the rows' CHECK constraints aside while it runs:
// wherever it ran, they hold again for what is written afterwards.
TEST(InventoryFile, AfterThePageCheckTheConstraintsHoldAgain) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;  // then opened, and the check due has run
  } cases[] = {
      {"new file", [](const std::string&) {}},
      {"first schema", WriteFirstSchemaFile},
      {"file in use", [](const std::string& path) { testing::WriteFileWithFreePages(path); }},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.path() + kInventoryFileName;
    c.make(path);
    Database db = OpenInventoryFile(path);
    Container sound;
    sound.stoff = "Aceton";
    ContainerRepository(db).Insert(sound);
    try {
      db.Exec("INSERT INTO gebinde (stoff, einheit, geaendert) VALUES ('Aceton', 'Fass', '2024-06-15T10:00:00')");
      ADD_FAILURE() << c.name << ": a unit outside the list was written";
    } catch (const SqliteError& e) {
      EXPECT_EQ(e.code(), SQLITE_CONSTRAINT) << c.name;
    }
    EXPECT_EQ(db.QueryInt("SELECT count(*) FROM gebinde WHERE einheit = 'Fass'"), 0) << c.name;
  }
}

// Opening reads only the header and schema; all pages are checked before
// the first change, which a damaged file refuses with nothing written.
TEST(InventoryFile, APageThatReadingDoesNotNeedIsCheckedBeforeTheFirstWrite) {
  TempDir dir;
  const std::string path = dir.path() + kInventoryFileName;
  const auto pages = testing::WriteFileWithFreePages(path);
  std::string bytes = dir.Read(kInventoryFileName);
  testing::DamageFreeList(bytes, pages);
  dir.Write(kInventoryFileName, bytes);
  struct Case {
    const char* name;
    std::function<void(ContainerRepository&, Container&)> change;
  } cases[] = {
      {"insert", [](ContainerRepository& repo, Container& c) { repo.Insert(c); }},
      {"update", [](ContainerRepository& repo, Container& c) { repo.Update(c); }},
      {"retire", [](ContainerRepository& repo, Container& c) { repo.Retire(c, "entsorgt", "2024-06-15"); }},
  };
  for (const auto& c : cases) {
    Database db = OpenInventoryFile(path);
    ContainerRepository repo(db);
    auto all = repo.ListAll();
    ASSERT_EQ(all.size(), 100u) << c.name;
    try {
      c.change(repo, all[0]);
      ADD_FAILURE() << c.name << " written";
    } catch (const InventoryFault& f) {
      EXPECT_EQ(f.fault(), Fault::Damaged) << c.name;
    }
    // Refused once, refused again: the check stays due.
    EXPECT_THROW(c.change(repo, all[1]), InventoryFault) << c.name;
    EXPECT_EQ(dir.Read(kInventoryFileName), bytes) << c.name;
  }
  // A sound file takes the change.
  TempDir sound;
  testing::WriteFileWithFreePages(sound.path() + kInventoryFileName);
  Database db = OpenInventoryFile(sound.path() + kInventoryFileName);
  ContainerRepository repo(db);
  Container c = repo.ListAll().at(0);
  c = *repo.Find(c.id);
  c.menge = 2;
  EXPECT_EQ(repo.Update(c), SaveResult::Saved);
}

TEST(InventoryFile, AFileThatCannotBeCreatedIsNotWritable) {
  TempDir dir;
  EXPECT_EQ(FaultOpening(dir.path() + "fehlt/" + kInventoryFileName), Fault::NotWritable);
  if (geteuid() != 0) {  // root writes into read-only directories
    chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(FaultOpening(dir.path() + kInventoryFileName), Fault::NotWritable);
    chmod(dir.path().c_str(), 0755);
  }
}

TEST(InventoryFault, SqliteCodesMapToFaults) {
  struct Case { int code; Fault fault; } cases[] = {
      {11, Fault::Damaged}, {26, Fault::Damaged}, {8, Fault::NotWritable}, {14, Fault::NotWritable},
      {13, Fault::DiskFull}, {5, Fault::Busy}, {1, Fault::Other}, {13 | (1 << 8), Fault::DiskFull},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultOfSqliteCode(c.code), c.fault) << c.code;
  EXPECT_NE(FaultMessage(Fault::Damaged).find("Die Inventardatei ist besch\x84" "digt"), std::string::npos);
}

}  // namespace
}  // namespace stk::inventory
