#include "inventory/register_output.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/program_error.h"
#include "dos/save_file.h"
#include "dos/printer_status.h"
#include "inventory/field_text.h"
#include "inventory/inventory_csv.h"
#include "inventory/notice.h"
#include "inventory/register_printout.h"
#include "inventory/register_summary.h"
#include "textui/keys.h"

namespace stk::inventory {

namespace key = textui::key;

void ExportCsv(Register& reg) {
  auto& ui = reg.app.ui;
  std::size_t written = 0;
  try {
    // The list holds only what it shows; the file has every column, whole.
    const auto lines = InventoryCsvLines(reg.repo.AllAsStored());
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
  if (dos::PrinterStatusText(reg.app.host) != "Online") {
    ShowNotice(ui, Cp437("Drucker überprüfen!"));
    return;
  }
  std::vector<std::string> marks;
  marks.reserve(reg.containers.size());
  for (const auto& c : reg.containers) marks.push_back(reg.CarcinogenicMark(c));
  const auto& d = reg.app.host.today;
  const std::string date = GermanDateOf(IsoDate(d));
  try {
    reg.app.host.printer->PrintScreen(RegisterPrintout(reg.containers, marks, date));
  } catch (const ProgramError&) {
    ShowNotice(ui, Cp437("Der Druckauftrag wurde nicht angenommen."));
    return;
  }
  ShowNotice(ui, Cp437("Das Verzeichnis wurde gedruckt."));
}

void ShowSummary(Register& reg) {
  auto& ui = reg.app.ui;
  const auto lines = SummaryLines(Summarize(reg.containers));
  constexpr int kTop = 3, kRows = 18, kLeft = 10, kWidth = 60;
  ui.OpenWindow(kTop, kLeft, kRows + 2, kWidth, 0x1F, 2, 2);
  ui.WindowTitle(2, Cp437(" Übersicht nach Räumen "), 0x1E);
  ui.WindowTitle(5, " Bild auf/ab, Esc ", 0x1E);
  const int count = static_cast<int>(lines.size());
  int first = 0;
  for (;;) {
    ui.ClearWindow();
    if (count == 0) ui.WindowPrint(1, 2, "Keine Gebinde erfasst.");
    for (int i = 0; i < kRows && first + i < count; ++i)
      ui.WindowPrint(1 + i, 2, lines[static_cast<std::size_t>(first + i)].substr(0, kWidth - 4));
    ui.WaitKey();
    const int k = ui.LastKey();
    if (k == key::Esc || k == key::Enter) break;
    if (k == key::PgDn || k == key::Down) first = std::min(first + (k == key::Down ? 1 : kRows), std::max(count - kRows, 0));
    else if (k == key::PgUp || k == key::Up) first = std::max(first - (k == key::Up ? 1 : kRows), 0);
    else if (k == key::Home) first = 0;
    else if (k == key::End) first = std::max(count - kRows, 0);
  }
  ui.CloseWindow();
}

}  // namespace stk::inventory
