#include "table/element_card.h"

#include "core/fields.h"
#include "cards/card_frame.h"
#include "cards/record_editor.h"
#include "table/table_screen.h"
#include "textui/keys.h"
#include "textui/menu.h"

namespace stk {

using namespace textui;

void ShowElementCard(App& app, int element) {
  auto& ui = app.ui;
  const auto& s = app.settings;
  ui.FillRect(2, 1, 23, 80, s.backdropChar, s.backdropColour);
  CardFrame(app, 3, 22, 35, app.elements.elementLabels);
  CardValues(app, app.elements.shortInfoLines[element], 3, 22);
  ui.WriteStatusLine(25, app.texts.statusText[1], 0, 0);
  for (;;) {
    ui.AddMouseZone(3, 24, 1, 3, 27, 0);
    ui.AddMouseZone(25, 1, 1, 10, 0, key::F1);
    ui.AddMouseZone(25, 12, 1, 12, 0, key::F2);
    ui.AddMouseZone(25, 25, 1, 10, 0, key::F3);
    ui.AddMouseZone(25, 71, 1, 10, 27, 0);
    while (!ui.PollInput(5)) {
    }
    ui.WaitKey();
    int k = ui.LastKey();
    ui.DropMouseZones(5);
    switch (k) {
      case key::F1:
        ShowHelp(app, "PSE_HELP.BCT", "Kurzinfo", 1);
        break;
      case key::F2:
        ShowHelp(app, "PSE_LEXI.BCT", TrimRight(ExtractField(app.elements.shortInfoLines[element], 1)), 1);
        break;
      case key::F3:
        RecordEditor(app, app.elements.shortInfoLines, element, 22, "Kurzinfo.dat", kCellCount);
        break;
      case key::Esc:
        ui.CloseWindow();
        ui.RestoreRect(1, 1, app.tableScreenSave);
        ResetTableColours(app);
        return;
      default:
        break;
    }
  }
}

void OpenPropertyMenu(App& app, int index) {
  auto& ui = app.ui;
  ui.WriteStatusLine(25, app.texts.statusText[4], 0, 0);
  HideInfoLine(app);
  OpenMenu(ui, 2, 17, app.texts.menuTitle[index], app.texts.menuItems[index]);
}

void ClosePropertyMenu(App& app) {
  app.ui.HideMouse();
  CloseMenu(app.ui);
  ResetTableColours(app);
  ShowInfoLine(app, 1);
}

void PropertyView(App& app, int index) {
  const auto& s = app.settings;
  struct Paint { char letter; std::uint8_t colour; };
  const Paint paints[2][3] = {
      {{'M', s.metalColour}, {'N', s.nonMetalColour}, {'H', s.semiMetalColour}},
      {{'G', s.gasColour}, {'L', s.liquidColour}, {'S', s.solidColour}},
  };
  ResetTableColours(app);
  for (;;) {
    OpenPropertyMenu(app, index);
    if (app.ui.LastKey() == key::Esc) {
      ClosePropertyMenu(app);
      return;
    }
    int choice = MenuChoice(app.ui);
    if (choice >= 1 && choice <= 3) {
      const Paint& p = paints[index - 1][choice - 1];
      PaintByCode(app, p.letter, p.colour);
    } else if (choice == 4) {
      ResetTableColours(app);
    } else if (choice == 5) {
      ClosePropertyMenu(app);
      return;
    }
    CloseMenu(app.ui);
  }
}

}  // namespace stk
