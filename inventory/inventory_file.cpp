#include "inventory/inventory_file.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace stk::inventory {
namespace {

// Step n brings a file of user_version n-1 to version n. Steps are only ever
// appended; a released step is never changed.
const std::vector<const char*>& Migrations() {
  static const std::vector<const char*> steps = {
      R"(CREATE TABLE gebinde (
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
         CREATE INDEX gebinde_pruefen ON gebinde (pruefen);)",
      // The legal register's fields, the past containers and the change log.
      // The log is only ever added to: the triggers refuse to change it.
      R"(ALTER TABLE gebinde ADD COLUMN konzentration TEXT NOT NULL DEFAULT '';
         ALTER TABLE gebinde ADD COLUMN sdb_version TEXT NOT NULL DEFAULT '';
         ALTER TABLE gebinde ADD COLUMN geprueft TEXT;
         ALTER TABLE gebinde ADD COLUMN einstufung_hand TEXT NOT NULL DEFAULT '';
         ALTER TABLE gebinde ADD COLUMN lagerklasse TEXT NOT NULL DEFAULT '';
         ALTER TABLE gebinde ADD COLUMN verbleib TEXT NOT NULL DEFAULT ''
           CHECK (verbleib IN ('', 'entsorgt', 'verbraucht', 'abgegeben'));
         ALTER TABLE gebinde ADD COLUMN verbleib_datum TEXT;
         CREATE TABLE protokoll (
           id INTEGER PRIMARY KEY,
           zeit TEXT NOT NULL,
           benutzer TEXT NOT NULL,
           gebinde INTEGER NOT NULL,
           stoff TEXT NOT NULL,
           aenderung TEXT NOT NULL);
         CREATE INDEX protokoll_gebinde ON protokoll (gebinde, id);
         CREATE TRIGGER protokoll_ohne_aenderung BEFORE UPDATE ON protokoll
           BEGIN SELECT RAISE(ABORT, 'protokoll: nur anfuegen'); END;
         CREATE TRIGGER protokoll_ohne_loeschen BEFORE DELETE ON protokoll
           BEGIN SELECT RAISE(ABORT, 'protokoll: nur anfuegen'); END;
         CREATE TABLE einstellung (
           name TEXT PRIMARY KEY,
           wert TEXT NOT NULL);)",
  };
  return steps;
}

[[noreturn]] void Throw(Fault fault, const std::string& detail) { throw InventoryFault(fault, detail); }

// Every page of the file; the costly part of the judgement. The rows' CHECK
// constraints are not evaluated once more meanwhile: SQLite holds every
// write to them, and evaluating them on every row made four fifths of the
// check's time. They are back on before anything can be written.
void CheckPages(Database& db) {
  db.Exec("PRAGMA ignore_check_constraints = ON");
  std::string check;
  try {
    check = db.QueryText("PRAGMA quick_check");
  } catch (...) {
    db.Exec("PRAGMA ignore_check_constraints = OFF");
    throw;
  }
  db.Exec("PRAGMA ignore_check_constraints = OFF");
  if (check != "ok") Throw(Fault::Damaged, check);
}

// Only reads: the file is judged by its header and schema before anything
// is written to it. Returns the schema version found (0 for an empty file).
int CheckFile(Database& db) {
  const long long appId = db.QueryInt("PRAGMA application_id");
  const long long version = db.QueryInt("PRAGMA user_version");
  const long long objects = db.QueryInt("SELECT count(*) FROM sqlite_schema");
  if (appId == 0 && version == 0 && objects == 0) return 0;
  if (appId != kApplicationId) Throw(Fault::Foreign, "application_id " + std::to_string(appId));
  if (version > SchemaVersion()) Throw(Fault::TooNew, "user_version " + std::to_string(version));
  if (version < 1 || db.QueryInt("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'gebinde'") != 1)
    Throw(Fault::Damaged, "no table gebinde");
  return static_cast<int>(version);
}

void Migrate(Database& db, int from) {
  if (from >= SchemaVersion()) return;
  Transaction t(db);
  const auto& steps = Migrations();
  for (int v = from; v < SchemaVersion(); ++v) db.Exec(steps[static_cast<std::size_t>(v)]);
  // Pragmas take no parameters; both values are this program's constants.
  db.Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
  db.Exec("PRAGMA user_version = " + std::to_string(SchemaVersion()));
  t.Commit();
}

}  // namespace

int SchemaVersion() { return static_cast<int>(Migrations().size()); }

Database OpenInventoryFile(const std::string& path) {
  std::optional<Database> db;
  try {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    db.emplace(path, exists ? Database::Mode::ReadWrite : Database::Mode::ReadWriteCreate);
    db->SetBusyTimeout(3000);
    const int version = CheckFile(*db);
    // Reading needs no more: a damaged page met on the way is SQLITE_CORRUPT.
    // All pages are checked before the first write: here when opening writes
    // (WAL mode set, schema brought forward), else in the first change.
    if (version < SchemaVersion() || db->QueryText("PRAGMA journal_mode") != "wal") CheckPages(*db);
    else db->CheckBeforeFirstWrite(CheckPages);
    if (db->QueryText("PRAGMA journal_mode = WAL") != "wal") Throw(Fault::NotWritable, "no WAL mode");
    // In WAL mode NORMAL keeps the file whole whatever happens; only the
    // last commits before a power cut may be missing afterwards.
    db->Exec("PRAGMA synchronous = NORMAL");
    Migrate(*db, version);
    return std::move(*db);
  } catch (const SqliteError& e) {
    if (db) db->KeepLogOnClose();
    Throw(FaultOfSqliteCode(e.code()), e.what());
  } catch (const InventoryFault&) {
    if (db) db->KeepLogOnClose();
    throw;
  }
}

}  // namespace stk::inventory
