#include "table/element_card.h"

#include "app/save_files.h"
#include "cards/card_screen.h"
#include "core/fields.h"
#include "table/table_screen.h"
#include "textui/keys.h"
#include "textui/menu.h"

namespace stk {

using namespace textui;

void ShowElementCard(App& app, TableState& table, int element) {
  CardDescription card;
  card.top = 3;
  card.left = 22;
  card.width = 35;
  card.labels = &table.elements.elementLabels;
  card.lines = &table.elements.shortInfoLines;
  card.shipped = &table.elements.shippedShortInfoLines;
  card.index = element;
  card.count = kCellCount;
  card.helpTopic = "Kurzinfo";
  card.lexiconTopic = [](std::string& line) { return TrimRight(ExtractField(line, short_info_field::kName)); };
  card.saveFile = kElementSaveFileName;
  RunCardScreen(app, card);
  app.ui.RestoreRect(1, 1, table.tableScreenSave);
  ResetTableColours(app, table);
}

void OpenPropertyMenu(App& app, PropertyKind kind) {
  const int index = static_cast<int>(kind);
  auto& ui = app.ui;
  ui.WriteStatusLine(25, app.texts.statusText[4], 0, 0);
  HideInfoLine(app);
  OpenMenu(ui, 2, 17, app.texts.menuTitle[index], app.texts.menuItems[index]);
}

void ClosePropertyMenu(App& app, TableState& table) {
  app.ui.HideMouse();
  CloseMenu(app.ui);
  ResetTableColours(app, table);
  ShowInfoLine(app, table, 1);
}

void PropertyView(App& app, TableState& table, PropertyKind kind) {
  const auto& s = app.settings;
  struct Paint { char letter; std::uint8_t colour; };
  const Paint paints[2][3] = {
      {{'M', s.metalColour}, {'N', s.nonMetalColour}, {'H', s.semiMetalColour}},
      {{'G', s.gasColour}, {'L', s.liquidColour}, {'S', s.solidColour}},
  };
  ResetTableColours(app, table);
  for (;;) {
    OpenPropertyMenu(app, kind);
    if (app.ui.LastKey() == key::Esc) {
      ClosePropertyMenu(app, table);
      return;
    }
    int choice = MenuChoice(app.ui);
    if (choice >= 1 && choice <= 3) {
      const Paint& p = paints[kind == PropertyKind::Character ? 0 : 1][choice - 1];
      PaintByCode(app, table, p.letter, p.colour);
    } else if (choice == 4) {
      ResetTableColours(app, table);
    } else if (choice == 5) {
      ClosePropertyMenu(app, table);
      return;
    }
    CloseMenu(app.ui);
  }
}

}  // namespace stk
