#include "inventory/register_output.h"

#include <algorithm>
#include <unordered_map>

#include "core/cp437.h"
#include "core/program_error.h"
#include "dos/save_file.h"
#include "dos/printer_status.h"
#include "inventory/field_text.h"
#include "inventory/inventory_csv.h"
#include "inventory/notice.h"
#include "inventory/quantity_limits.h"
#include "inventory/register_check.h"
#include "inventory/legal_table.h"
#include "inventory/register_pdf.h"
#include "inventory/register_printout.h"
#include "inventory/register_summary.h"
#include "textui/keys.h"

namespace stk::inventory {

namespace key = textui::key;

namespace {

constexpr std::size_t kSummaryWidth = 72;  // text inside the summary window

// The pairs of the stock to store apart or under a condition, as the
// summary and the printouts show them.
std::vector<std::string> StorageSection(const Register& reg, const std::vector<Container>& stock, std::size_t width) {
  std::vector<std::string> lines = {Cp437("Getrennt oder eingeschränkt zu lagern (je Raum und Schrank):")};
  const auto report = CheckStorage(stock, [&](const Container& c) { return reg.Storage(c); }, reg.storageTable);
  if (report.PairCount() == 0 && report.tableFault.empty())
    lines.push_back(Cp437("  keine Gebinde, die getrennt zu lagern sind"));
  const auto pairs = StorageLines(report, width);
  lines.insert(lines.end(), pairs.begin(), pairs.end());
  return lines;
}

}  // namespace

void ExportCsv(Register& reg) {
  auto& ui = reg.app.ui;
  reg.Reload(reg.CurrentId());  // what the file holds now, also from other copies
  std::size_t written = 0;
  try {
    // In the list's order, with the past containers when the list shows
    // them; the texts whole, as the file holds them.
    std::unordered_map<long long, Container> stored;
    for (auto& c : reg.repo.ListAllAsStored(reg.withPast)) stored.emplace(c.id, std::move(c));
    std::vector<Container> rows;
    rows.reserve(reg.containers.size());
    for (const auto& c : reg.containers)
      if (auto it = stored.find(c.id); it != stored.end()) rows.push_back(std::move(it->second));
    const auto lines = InventoryCsvLines(rows);
    dos::WriteSaveFile(reg.app.host.currentDirectory + kCsvFileName, lines);
    written = lines.size() - 1;  // the header is no container
  } catch (const ProgramError&) {
    ShowNotice(ui, Cp437("INVENTAR.CSV konnte nicht geschrieben werden."));
    return;
  }
  ShowNotice(ui, "INVENTAR.CSV: " + std::to_string(written) + " Gebinde geschrieben.");
}

void PrintRegister(Register& reg) {
  auto& ui = reg.app.ui;
  std::vector<LegalRow> rows;
  rows.reserve(reg.containers.size());
  for (const auto& c : reg.containers) rows.push_back(LegalRowOf(c, reg.Classification(c)));
  const std::string date = GermanDateOf(IsoDate(reg.app.host.today)), school = reg.SchoolName();
  // The whole stock, whatever the list shows.
  const auto stock = reg.repo.ListAll(false);
  const auto storage = stock.empty() ? std::vector<std::string>{} : StorageSection(reg, stock, kPrintWidth);
  const std::string status = dos::PrinterStatusText(reg.app.host);
  std::string why;
  if (status == "Online") {
    try {
      reg.app.host.printer->PrintScreen(RegisterPrintout(rows, school, date, storage));
      ShowNotice(ui, Cp437("Das Verzeichnis wurde gedruckt."));
      return;
    } catch (const ProgramError&) {
      why = Cp437("Der Druckauftrag wurde nicht angenommen.");
    }
  } else {
    why = status == "Offline" ? Cp437("Drucker überprüfen! Er ist angehalten oder nimmt nichts an.")
                              : Cp437("Drucker überprüfen! Kein Druckdienst oder kein Standarddrucker.");
  }
  ShowNotice(ui, why);
  if (!PdfAvailable() || !AskYesNo(ui, Cp437("Als PDF-Datei speichern (J/N)?"))) return;
  std::string error;
  const int pages = WriteRegisterPdf(reg.app.host.currentDirectory + kRegisterPdfName, rows, school, date, error, storage);
  if (pages == 0) ShowNotice(ui, Cp437(kRegisterPdfName) + Cp437(" konnte nicht geschrieben werden."));
  else ShowNotice(ui, std::string(kRegisterPdfName) + ": " + std::to_string(pages) + " Seite" + (pages == 1 ? "" : "n") +
                          " geschrieben.");
}

void ShowSummary(Register& reg) {
  const auto stock = reg.repo.ListAll(false);
  auto lines = SummaryLines(Summarize(stock, [&](const Container& c) { return reg.Restricted(c); }));
  if (!stock.empty()) {
    // The completeness check's counts come first, as P shows them.
    const auto report = CheckRegister(stock, IsoDate(reg.app.host.today), reg.SdsYears(),
                                      [&](const Container& c) { return reg.LinkedClassified(c); });
    auto head = CheckLines(report);
    head.resize(kGapKinds);
    head.insert(head.begin(), Cp437("Vollständigkeit (Taste P):"));
    head.push_back("");
    lines.insert(lines.begin(), head.begin(), head.end());
  }
  if (!stock.empty()) {
    lines.push_back("");
    const auto storage = StorageSection(reg, stock, kSummaryWidth);
    lines.insert(lines.end(), storage.begin(), storage.end());
    const auto limits =
        QuantityWarnings(stock, [&](const Container& c) { return reg.Storage(c); }, StorePlacesOf(reg.StoreRooms()));
    lines.push_back("");
    lines.push_back(Cp437("Mengengrenzen außerhalb der Lager (Lager, Sicherheitsschränke: Taste E):"));
    if (limits.empty()) lines.push_back(Cp437("  keine Grenze überschritten"));
    for (const auto& warning : limits) {
      const auto wrapped = WrapHanging(warning, kSummaryWidth, "", 4);
      lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
  }
  ShowLines(reg.app.ui, Cp437(" Übersicht nach Räumen "), lines, "Keine Gebinde erfasst.", kSummaryWidth + 4);
}

}  // namespace stk::inventory
