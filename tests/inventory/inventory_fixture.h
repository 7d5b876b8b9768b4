#pragma once
// The inventory program on the headless backend: a private program directory
// with the built data files, a working directory for INVENTAR.DB, a fixed
// date (15.06.2024), a fake printer, and a hook that runs when a chosen key
// is taken, so that a test can act as a second copy of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/cp437.h"
#include "core/program_exit.h"
#include "app/app.h"
#include "inventory/container_repository.h"
#include "inventory/inventory_file.h"
#include "inventory/inventory_program.h"
#include "safety/ghs_format.h"
#include "substances/substance_file.h"
#include "tests/support/fake_printer.h"
#include "tests/support/run_outcome.h"
#include "tests/support/temp_dir.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk::inventory::testing {

namespace key = textui::key;

struct HookedBackend : textui::HeadlessBackend {
  textui::KeyWord trigger = 0;
  std::function<void()> hook;
  std::optional<textui::InputEvent> WaitEvent(double seconds) override {
    auto ev = HeadlessBackend::WaitEvent(seconds);
    if (ev && ev->kind == textui::InputEvent::Kind::Key && ev->key == trigger && hook) {
      auto h = std::move(hook);
      hook = nullptr;
      h();
    }
    return ev;
  }
};

struct InventoryRun {
  test::TempDir programDir, workDir;
  HookedBackend input;
  textui::Ui ui{input};
  dos::Host host;
  std::shared_ptr<test::FakePrinter> printer = std::make_shared<test::FakePrinter>();
  std::unique_ptr<App> app;
  std::string dbPath = workDir.path() + kInventoryFileName;

  InventoryRun() {
    namespace fs = std::filesystem;
    for (const char* f : {"GLOB_VAR.PSE", "SECURITY.PSE", "GHSDATEN.PSE", "GHSSAETZ.PSE", "GHSRISU.PSE",
                          "LAGERTAB.PSE"})
      fs::copy_file(std::string(STK_TEST_PROGRAM_DIR) + f, programDir.path() + f);
    fs::copy_file(std::string(STK_TEST_PROGRAM_DIR) + "SIM_HELP.BCT", workDir.path() + "SIM_HELP.BCT");
    host.programDirectory = programDir.path();
    host.currentDirectory = workDir.path();
    host.today = {2024, 6, 15, 6};
    host.printer = printer;
    host.execProgram = [](const std::string&) {};
    app = std::make_unique<App>(ui, host);
  }

  // Runs the program until it ends (true) or waits for more input (false).
  bool Run(ProgramExit* exit = nullptr) {
    const test::Outcome out = test::RunToOutcome([&] { RunInventory(*app); });
    if (exit && out.ended) *exit = out.exit;
    return out.ended;
  }

  // Containers stored before the program starts.
  void Seed(std::vector<Container> containers) {
    Database db = OpenInventoryFile(dbPath);
    ContainerRepository repo(db);
    for (auto& c : containers) repo.Insert(c);
  }
  // Rows as another tool may have written them (UTF-8, any length).
  void SeedSql(const std::string& sql) {
    Database db = OpenInventoryFile(dbPath);
    db.Exec(sql);
  }
  // A record of the shipped GHS data replaced by this one, in the private
  // program directory.
  void SetGhsRecord(const safety::GhsRecord& record) {
    const std::string bytes = programDir.Read(safety::kGhsDataFileName);
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
      const auto end = bytes.find("\r\n", pos);
      lines.push_back(bytes.substr(pos, end - pos));
      pos = end == std::string::npos ? bytes.size() : end + 2;
    }
    lines.at(static_cast<std::size_t>(record.number - 1)) = safety::FormatGhsLine(record);
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    programDir.Write(safety::kGhsDataFileName, out);
  }
  // The substance records of the private program directory, read as the
  // program reads them.
  SubstanceData Substances() const {
    SubstanceData data;
    LoadSubstanceTable(host, data);
    return data;
  }
  std::string StoredSql(const std::string& query) {
    Database db = OpenInventoryFile(dbPath);
    return db.QueryText(query);
  }
  std::vector<Container> Stored() {
    Database db = OpenInventoryFile(dbPath);
    return ContainerRepository(db).All();
  }

  std::string Row(int row) const { return Utf8FromCp437(ui.ReadChars(row, 1, 80)); }
  std::string Screen() const {
    std::string s;
    for (int r = 1; r <= 25; ++r) s += Row(r) + "\n";
    return s;
  }
  bool Shows(const std::string& utf8) const { return Screen().find(utf8) != std::string::npos; }
  std::uint8_t Attr(int row, int col) const { return ui.CellAt(row, col).attr; }
  void Type(const std::string& utf8) { input.Type(Cp437(utf8)); }
};

// 300 containers with long remarks: a file of many pages.
inline void InsertManyContainers(ContainerRepository& repo) {
  for (int i = 0; i < 300; ++i) {
    Container c;
    c.stoff = "Stoff " + std::to_string(i);
    c.bemerkung = std::string(200, 'x');
    repo.Insert(c);
  }
}

// INVENTAR.DB in WAL mode with 100 containers and, on its free list, the
// pages of 200 deleted ones.
struct FilePages {
  long long tableRoot = 0, pageSize = 0;
};
inline FilePages WriteFileWithFreePages(const std::string& path) {
  Database db = OpenInventoryFile(path);
  ContainerRepository repo(db);
  InsertManyContainers(repo);
  db.Exec("DELETE FROM gebinde WHERE id > 100");
  db.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  FilePages p;
  p.tableRoot = db.QueryInt("SELECT rootpage FROM sqlite_schema WHERE name = 'gebinde'");
  p.pageSize = db.QueryInt("PRAGMA page_size");
  return p;
}

// Big-endian 4-byte numbers, as in the file's header and pages.
inline long long ReadU32(const std::string& bytes, std::size_t at) {
  long long v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}
inline void WriteU32(std::string& bytes, std::size_t at, unsigned v) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// Damages a page that reading the list never needs: the free list's first
// page claims far more entries than a page holds.
inline void DamageFreeList(std::string& bytes, const FilePages& p) {
  const long long trunk = ReadU32(bytes, 32);  // the header's first free-list page
  ASSERT_GT(trunk, 0);
  WriteU32(bytes, static_cast<std::size_t>((trunk - 1) * p.pageSize + 4), 0x7FFFFFFF);
}

// Damages the table's root page, which every read of the list passes.
inline void DamageTableRoot(std::string& bytes, const FilePages& p) {
  const auto at = static_cast<std::size_t>((p.tableRoot - 1) * p.pageSize);
  for (std::size_t i = at; i < at + static_cast<std::size_t>(p.pageSize); ++i) bytes[i] = static_cast<char>(i * 7);
}

inline Container Make(const std::string& name, const std::string& room = "", std::optional<std::string> check = {}) {
  Container c;
  c.stoff = Cp437(name);
  c.raum = room;
  c.pruefen = check;
  c.menge = 1;
  c.einheit = "l";
  return c;
}

}  // namespace stk::inventory::testing
