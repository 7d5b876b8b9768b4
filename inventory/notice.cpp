#include "inventory/notice.h"

#include <algorithm>

#include "textui/key_wait.h"
#include "textui/keys.h"

namespace stk::inventory {

namespace key = textui::key;

void ShowNotice(textui::Ui& ui, const std::string& text) {
  const int width = std::clamp(static_cast<int>(text.size()) + 6, 30, 80);
  const int col = 41 - width / 2;
  ui.OpenWindow(9, col, 5, width, 0x57, 9, 0);
  ui.WindowCentre(1, text.substr(0, static_cast<std::size_t>(width - 2)));
  ui.WindowCentre(3, "Weiter mit einer Taste...");
  ui.Beep();
  ui.WaitKey();
  ui.CloseWindow();
}

bool AskYesNo(textui::Ui& ui, const std::string& question) {
  ui.OpenWindow(9, 25, 7, 31, 0x57, 8, 2);
  ui.WindowCentre(1, question);
  ui.DrawButton(12, 37, "Esc", "Nein", key::Esc, 0);
  ui.DrawButton(12, 47, "Ret", " Ja ", key::Enter, 0);
  const bool yes = textui::WaitForYesNo(ui, 2);
  ui.DropMouseZones(2);
  ui.CloseWindow();
  return yes;
}

}  // namespace stk::inventory
