#include "table/table_screen.h"

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "table/element_access.h"
#include "textui/key_wait.h"
#include "textui/keys.h"

namespace stk {

using namespace textui;

void PaintByCode(App& app, TableState& table, char letter, std::uint8_t colour) {
  for (int i = 1; i <= kCellCount; ++i) {
    if (table.seriesRowsShown == 0 && (i == 58 || i == 90)) i += 14;
    if (CodeFieldOf(table.elements, i).find(letter) != std::string::npos)
      app.ui.WriteAt(CellRowOf(table.elements, i), CellColumnOf(table.elements, i), DisplaySymbolOf(table.elements, i),
                     colour);
  }
}

void ResetTableColours(App& app, TableState& table) {
  PaintByCode(app, table, ' ', app.settings.symbolColour);
  PaintByCode(app, table, 'R', app.settings.markedElementColour);
}

void MoveCursor(App& app, TableState& table, int element, int previous) {
  const auto& t = table.elements;
  std::uint8_t colour = CodeFieldOf(t, previous)[2] == 'R' ? app.settings.markedElementColour : app.settings.symbolColour;
  app.ui.WriteAt(CellRowOf(t, previous), CellColumnOf(t, previous), DisplaySymbolOf(t, previous), colour);
  app.ui.WriteAt(CellRowOf(t, element), CellColumnOf(t, element), DisplaySymbolOf(t, element),
                 app.settings.cursorColour);
  ShowInfoLine(app, table, element);
}

std::string MarkupToCells(const std::string& text, std::uint8_t a, std::uint8_t b) {
  std::string cells;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^') {
      std::swap(a, b);
      if (++i >= text.size()) break;
    }
    cells += text[i];
    cells += static_cast<char>(a);
  }
  return cells;
}

void ShowInfoLine(App& app, TableState& table, int element) {
  std::string& line = table.elements.shortInfoLines[element];
  std::string text = std::to_string(element) + " " + TrimRight(ExtractField(line, short_info_field::kName)) + " " +
                     TrimRight(ExtractField(line, short_info_field::kInfoText));
  std::string cells = MarkupToCells(text, 0x03, 0x0B);
  app.ui.WriteAt(kInfoLineRow, kInfoLineColumn, std::string(kInfoLineWidth, ' '), 0x00);
  app.ui.WriteCells(kInfoLineRow, kInfoLineColumn, cells);
}

void HideInfoLine(App& app) { app.ui.FillRect(kInfoLineRow, kInfoLineColumn, 1, kInfoLineWidth, 177, 0x07); }

void RegisterTableZones(App& app, int seriesShown) {
  auto& ui = app.ui;
  ui.AddMouseZone(5, 7, 5, 7, 13, 0);
  ui.AddMouseZone(5, 55, 5, 23, 13, 0);
  ui.AddMouseZone(11, 7, 5, 71, 13, 0);
  ui.AddMouseZone(17, 7, 1, 71, 13, 0);
  if (seriesShown == 1) ui.AddMouseZone(21, 19, 3, 60, 13, 0);
}

KeyRow TableKeyRow(App& app) {
  return KeyRow(app.ui, app.texts.statusText[6], {app.settings.statusColour, app.settings.statusHighlightColour});
}

int StepDown(int n) {
  if (n == 1) return 2;
  if (n >= 2 && n <= 12) return 8;
  if (n >= 13 && n <= 39) return 18;
  if (n >= 40 && n <= 86) return 32;
  return 0;
}

int StepUp(int n) {
  if (n >= 58 && n <= 71) return n - 72;
  if (n == 3) return 2;
  if (n >= 10 && n <= 20) return 8;
  if (n >= 31 && n <= 57) return 18;
  if (n >= 72 && n <= kCellCount) return 32;
  return 0;
}

int StepElement(int element, int keyCode, int seriesShown) {
  switch (keyCode) {
    case key::Right:
    case key::Space:
      ++element;
      if (seriesShown == 0 && element == 58) element = 72;
      if (seriesShown == 0 && element == 90) element = 104;
      return element > kCellCount ? 1 : element;
    case key::Down:
    case key::PgDn:
      return element + StepDown(element);
    case key::Left:
      --element;
      if (seriesShown == 0 && element == 103) element = 89;
      if (seriesShown == 0 && element == 71) element = 57;
      return element < 1 ? kCellCount : element;
    case key::Up:
    case key::PgUp:
      return element - StepUp(element);
    case key::Home:
      return 1;
    case key::End:
      return kCellCount;
    default:
      return element;
  }
}

int NavigateTable(App& app, TableState& table) {
  auto& ui = app.ui;
  int element = 1;
  for (;;) {
    int k = WaitForKey(ui, ui.MouseZoneCount());
    int previous = element;
    bool done = false;
    switch (k) {
      case key::Enter:
        if (ui.MouseLeftDown()) element = ElementAt(ui, ui.MouseRow(), ui.MouseCol());
        previous = element;
        done = true;
        break;
      case key::Right: case key::Space: case key::Down: case key::PgDn: case key::Left:
      case key::Up: case key::PgUp: case key::Home: case key::End:
        element = StepElement(element, k, table.seriesRowsShown);
        break;
      case key::F1: case key::F2: case key::F3: case key::F4: case key::F5: case key::F10:
      case key::Esc:
        done = true;
        break;
      default:
        ui.Beep();
        break;
    }
    if (element > 0) MoveCursor(app, table, element, previous);
    if (done) return element;
  }
}

void ToggleSeriesRows(App& app, TableState& table) {
  auto& ui = app.ui;
  table.seriesRowsShown ^= 1;
  if (table.seriesRowsShown == 1) {
    ui.RestoreRect(19, 1, table.seriesRowsSave);
    // The junction where the series rows hang below the closed period 7.
    ui.WriteAt(18, 18, Cp437("┼"), 0x30);
  } else {
    ui.FillRect(19, 1, 6, 80, 177, 0x07);
    ui.WriteAt(18, 18, Cp437("┴"), 0x30);
    ui.WriteAt(16, 18, Cp437("┼"), 0x30);
  }
  ResetTableColours(app, table);
}

}  // namespace stk
