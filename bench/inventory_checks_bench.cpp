// The register's checks with 10,000 containers in 37 rooms of 5 cabinets:
// the completeness check, the storage check of every cabinet, the PDF of
// the whole register (alone, and with the section on storing together as
// F8 makes it) and the printout's text, each timed over several runs
// (target 200 ms each).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/inventory_figures.h"
#include "bench/inventory_rig.h"
#include "inventory/field_text.h"
#include "inventory/inventory_file.h"
#include "inventory/legal_table.h"
#include "inventory/register.h"
#include "inventory/register_check.h"
#include "inventory/register_pdf.h"
#include "inventory/register_printout.h"
#include "inventory/storage_check.h"
#include "substances/substance_file.h"

namespace {

using namespace stk;
using namespace stk::inventory;
namespace fs = std::filesystem;

constexpr int kContainers = 10000;
constexpr int kRuns = 7;

void Fill(const std::string& path) {
  Database db = OpenInventoryFile(path);
  Transaction t(db);
  Statement s = db.Prepare(
      "INSERT INTO gebinde (stoff, stoff_nr, menge, einheit, anzahl, raum, schrank, lieferant, sdb_datum, "
      "konzentration, pruefen, bemerkung, geaendert) VALUES (?1, ?2, ?3, 'g', 1, ?4, ?5, 'Chemie AG', ?6, ?7, ?8, "
      "'Bank', '2024-01-01T00:00:00')");
  for (int i = 0; i < kContainers; ++i) {
    char name[40], room[16], date[16];
    std::snprintf(name, sizeof name, "Stoff %05d", (i * 7919) % kContainers);
    std::snprintf(room, sizeof room, "R %d", i % 37);
    std::snprintf(date, sizeof date, "20%02d-%02d-15", 15 + i % 10, 1 + i % 12);
    s.Bind(1, std::string(name)).Bind(2, static_cast<long long>(1 + i % 239)).Bind(3, 100.0 + i)
        .Bind(4, std::string(room)).Bind(5, std::string("S") + std::to_string(i % 5)).Bind(6, std::string(date))
        .Bind(7, std::string(i % 4 == 0 ? "10 %" : "")).Bind(8, std::string(date));
    s.Run();
  }
  t.Commit();
}

}  // namespace

int main() {
  const bench::BenchDirectory directory("stk-inventory-checks");
  const fs::path& dir = directory.path();
  const std::string path = (dir / kInventoryFileName).string();
  Fill(path);

  bench::BenchProgram program(directory.Current());
  const dos::Host& host = program.host;
  SubstanceData substances;
  LoadSubstanceTable(host, substances);
  LoadGhsData(host, substances);
  Register reg(program.app, substances, OpenInventoryFile(path));
  reg.Reload(0);
  const std::string today = IsoDate(host.today);

  using bench::Figures;
  Figures check(200), storage(200), pdf(200), pdfWithStorage(200), printout(200);
  bench::PrintLoad("before");
  std::string checkResult, storageResult, pdfResult, pdfWithStorageResult, printResult;
  for (int run = 0; run < kRuns; ++run) {
    check.Add([&] {
      const auto report = CheckRegister(reg.containers, today, reg.SdsYears(),
                                        [&](const Container& c) { return reg.LinkedClassified(c); });
      checkResult = std::to_string(report.findings.size()) + " findings";
    });
    storage.Add([&] {
      const auto report = CheckStorage(reg.containers, [&](const Container& c) { return reg.Storage(c); }, reg.storageTable);
      storageResult = std::to_string(report.PairCount()) + " pairs";
    });
    std::vector<LegalRow> rows;
    pdf.Add([&] {
      rows.clear();
      for (const auto& c : reg.containers) rows.push_back(LegalRowOf(c, reg.Classification(c)));
      std::string error;
      const int pages = WriteRegisterPdf((dir / kRegisterPdfName).string(), rows, "Schule", "15.06.2024", error);
      pdfResult = std::to_string(pages) + " pages, " + std::to_string(fs::file_size(dir / kRegisterPdfName) / 1024) + " KiB";
    });
    // As F8 makes it: the pairs of the whole stock below the rows.
    pdfWithStorage.Add([&] {
      const auto report = CheckStorage(reg.containers, [&](const Container& c) { return reg.Storage(c); }, reg.storageTable);
      const auto lines = StorageLines(report, kPrintWidth);
      std::string error;
      const int pages = WriteRegisterPdf((dir / kRegisterPdfName).string(), rows, "Schule", "15.06.2024", error, lines);
      pdfWithStorageResult = std::to_string(pages) + " pages, " + std::to_string(lines.size()) + " lines on storage";
    });
    printout.Add([&] {
      const std::string text = RegisterPrintout(rows, "Schule", "15.06.2024");
      printResult = std::to_string(text.size() / 1024) + " KiB of text";
    });
  }
  check.Print("completeness check", checkResult);
  storage.Print("storage check of all cabinets", storageResult);
  pdf.Print("PDF of the whole register", pdfResult);
  pdfWithStorage.Print("  with the storage section", pdfWithStorageResult);
  printout.Print("printout text", printResult);
  bench::PrintLoad("after");
  return 0;
}
