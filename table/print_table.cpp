#include "table/print_table.h"

#include "app/app.h"
#include "core/cp437.h"
#include "dos/printer_status.h"
#include "table/table_screen.h"

namespace stk {

std::string ScreenAsText(const textui::Ui& ui) {
  std::string text;
  for (int r = 1; r <= 25; ++r) {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += static_cast<char>(ui.CellAt(ui.visiblePage(), r, c).ch);
    text += Utf8FromCp437(row) + "\n";
  }
  return text;
}

void PrintTable(App& app, TableState& table, bool withSymbols) {
  auto& ui = app.ui;
  ui.RestoreRect(1, 1, table.pristineScreen);
  if (withSymbols) ResetTableColours(app, table);
  ui.WriteAt(1, 1, "PSE - Periodensystem der Elemente" + std::string(47, ' '), 0x30);
  HideInfoLine(app);
  if (dos::PrinterStatusText(app.host) == "Online") {
    app.host.printer->PrintScreen(ScreenAsText(ui));
    return;
  }
  textui::ScreenScope notice(ui, {3, 20, 5, 29, 0x57, 9, 0});
  ui.WindowCentre(1, Cp437("Drucker überprüfen!"));
  ui.WindowCentre(3, "Weiter mit einer Taste...");
  ui.Beep();
  ui.WaitKey();
}

}  // namespace stk
